/*
 * Passes answers from the transport's thread to the frame loop. Start creates the shared request
 * state and gives the transport a callback that drops the response into a locked inbox. BeginFrame
 * empties that inbox, completes each state and runs its listeners, so request states change only
 * there.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/net/CurlTransport.h"

namespace engine {

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport)
    : transport_(std::move(transport)) {}

HttpClient::~HttpClient() {
  transport_.reset();  // joins the worker before the inbox goes
}

HttpClient& HttpClient::Current() {
  Engine& e = Engine::Current();
  if (HttpClient* c = e.GetSystem<HttpClient>()) return *c;
  return Install(e, HttpSettings{});
}

HttpClient& HttpClient::Install(Engine& engine, const HttpSettings& settings) {
  return Install(engine, std::make_unique<CurlTransport>(settings));
}

// An engine keeps one client: a second Install swaps the transport inside the existing one, so
// references to it stay valid.
HttpClient& HttpClient::Install(Engine& engine, std::unique_ptr<HttpTransport> transport) {
  if (HttpClient* c = engine.GetSystem<HttpClient>()) {
    c->SetTransport(std::move(transport));
    return *c;
  }
  return *engine.AddSystem<HttpClient>(std::move(transport));
}

void HttpClient::SetTransport(std::unique_ptr<HttpTransport> transport) {
  transport_ = std::move(transport);
}

std::shared_ptr<HttpRequest::State> HttpClient::Start(const std::string& url) {
  auto state = std::make_shared<HttpRequest::State>();
  ++inFlight_;
  std::weak_ptr<Inbox> inbox = inbox_;
  std::string shown = RedactedUrl(url);
  // The callback holds the inbox weakly and never the client itself, so an answer arriving after
  // the client is gone is dropped.
  transport_->Get(url, [inbox, state, shown](HttpResponse r) {
    if (auto box = inbox.lock()) {
      std::lock_guard<std::mutex> lock(box->mutex);
      box->finished.push_back({state, std::move(r), shown});
    }
  });
  return state;
}

HttpRequest HttpClient::Get(const std::string& url) { return HttpRequest(Start(url)); }

void HttpClient::Get(const std::string& url, std::function<void(const HttpResponse&)> onDone) {
  // Answers are only taken up in BeginFrame, so the listener is always in place in time.
  Start(url)->listeners.push_back(std::move(onDone));
}

void HttpClient::BeginFrame() {
  std::vector<Finished> finished;
  {
    std::lock_guard<std::mutex> lock(inbox_->mutex);
    // Swapped out so that listeners run without the lock and may start new requests.
    finished.swap(inbox_->finished);
  }
  for (auto& [state, response, shownUrl] : finished) {
    // Counted down here, so an answer still waiting in the inbox counts as in flight.
    --inFlight_;
    if (response.ok) {
      // A success forgets the old failure, so the same error is logged again if it returns.
      lastFailure_.erase(shownUrl);
    } else if (auto [it, fresh] = lastFailure_.try_emplace(shownUrl, response.error); fresh || it->second != response.error) {
      it->second = response.error;
      Debug::Log("HttpClient: GET " + shownUrl + " failed: " + response.error);
    }
    state->response = std::move(response);
    state->done = true;
    // Moved out first, so the list being walked cannot change under a listener.
    auto listeners = std::move(state->listeners);
    for (auto& l : listeners) l(state->response);
  }
}

// Cuts at the first ? or #, then drops everything up to the last @ before the path: u:p@host/a?k=1
// is shown as host/a.
std::string HttpClient::RedactedUrl(const std::string& url) {
  size_t scheme = url.find("://");
  size_t authorityStart = scheme == std::string::npos ? 0 : scheme + 3;
  size_t end = url.find_first_of("?#", authorityStart);
  std::string head = url.substr(0, end);
  size_t pathStart = head.find('/', authorityStart);
  std::string authority = head.substr(authorityStart, pathStart == std::string::npos
                                                          ? std::string::npos
                                                          : pathStart - authorityStart);
  size_t at = authority.rfind('@');
  if (at != std::string::npos) authority = authority.substr(at + 1);
  return head.substr(0, authorityStart) + authority +
         (pathStart == std::string::npos ? std::string() : head.substr(pathStart));
}

}  // namespace engine
