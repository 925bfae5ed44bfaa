#pragma once
// One GET in flight, shared between the client and whoever waits for it. A sequence awaits it
// (`HttpResponse r = co_await HttpClient::Current().Get(url);`) and resumes on the frame loop,
// after Update of the frame in which the answer was taken up.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/net/HttpResponse.h"

namespace engine {

class HttpRequest {
 public:
  struct State {
    bool done = false;
    HttpResponse response;
    std::vector<std::function<void(const HttpResponse&)>> listeners;
  };

  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool done() const { return state_ && state_->done; }
  // The answer once done(); an empty failed response before.
  const HttpResponse& response() const;

  bool await_ready() const noexcept { return !state_ || state_->done; }
  void await_suspend(Coroutine::Handle h);
  HttpResponse await_resume() const { return response(); }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
