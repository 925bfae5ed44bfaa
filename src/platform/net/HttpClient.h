#pragma once
// Asynchronous HTTP GET for game code. Requests run in the background (see CurlTransport);
// their answers are taken up at the start of a frame, on the frame loop, where listeners run
// and awaiting sequences resume. Game code reaches the current engine's client through
// HttpClient::Current().
//
//   engine::HttpResponse r = co_await engine::HttpClient::Current().Get(url);
//   if (r.ok) Use(r.body);
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpSettings.h"
#include "platform/net/HttpTransport.h"

namespace engine {

class Engine;

class HttpClient final : public EngineSystem {
 public:
  explicit HttpClient(std::unique_ptr<HttpTransport> transport);
  ~HttpClient() override;

  // The current engine's client; one on libcurl with default settings is added on first use.
  static HttpClient& Current();
  // Gives the engine a client on libcurl with these settings, or on the given transport
  // (a scripted stand-in in tests). Call before any request starts.
  static HttpClient& Install(Engine& engine, const HttpSettings& settings);
  static HttpClient& Install(Engine& engine, std::unique_ptr<HttpTransport> transport);

  HttpRequest Get(const std::string& url);
  void Get(const std::string& url, std::function<void(const HttpResponse&)> onDone);
  size_t inFlight() const { return inFlight_; }

  int order() const override { return -100; }  // answers are in before other systems poll
  void BeginFrame() override;

  // The URL without query, fragment or user info: what a log line may show.
  static std::string RedactedUrl(const std::string& url);

 private:
  struct Finished {
    std::shared_ptr<HttpRequest::State> state;
    HttpResponse response;
    std::string shownUrl;  // redacted, for the failure line
  };
  // Where the transport drops answers from its thread; outlives the client if it must.
  struct Inbox {
    std::mutex mutex;
    std::vector<Finished> finished;
  };
  std::shared_ptr<HttpRequest::State> Start(const std::string& url);
  void SetTransport(std::unique_ptr<HttpTransport> transport);

  std::unique_ptr<HttpTransport> transport_;
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  size_t inFlight_ = 0;
  // The last failure said for each address: a repeat of it (offline, every retry) is not said again.
  std::map<std::string, std::string> lastFailure_;
};

}  // namespace engine
