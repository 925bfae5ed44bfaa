/*
 * Answers requests from a map of scripted responses and records each requested URL in order.
 */
#include "platform/net/FakeHttpTransport.h"

namespace engine {

void FakeHttpTransport::SetResponse(const std::string& url, std::string body) {
  answers_[url] = HttpResponse{true, 200, std::move(body), {}};
}

void FakeHttpTransport::SetFailure(const std::string& url, std::string error) {
  answers_[url] = HttpResponse{false, 0, {}, std::move(error)};
}

// Calls done before returning, on the caller's thread; the scripted answer is copied, so it can
// serve repeated requests.
void FakeHttpTransport::Get(const std::string& url, Done done) {
  requests_.push_back(url);
  auto it = answers_.find(url);
  done(it != answers_.end() ? it->second
                            : HttpResponse{false, 0, {}, "Could not resolve host (scripted)"});
}

}  // namespace engine
