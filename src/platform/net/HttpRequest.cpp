/*
 * Lets a coroutine wait on a request by polling its shared done flag.
 */
#include "platform/net/HttpRequest.h"

namespace engine {

const HttpResponse& HttpRequest::response() const {
  static const HttpResponse kNotYet{false, 0, {}, "the request has not finished"};
  return done() ? state_->response : kNotYet;
}

void HttpRequest::await_suspend(Coroutine::Handle h) {
  CoroutineWait& wait = h.promise().wait;
  detail::BeginWait(wait, CoroutineWait::Kind::Until, 0);
  // The predicate shares ownership of the state, so it outlives this HttpRequest.
  wait.predicate = [state = state_] { return state->done; };
}

}  // namespace engine
