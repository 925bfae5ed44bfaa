#pragma once
// The part of the web client that moves bytes: libcurl in the game, a scripted stand-in in
// tests. A transport may finish a request on any thread; the client takes the answer up on the
// frame loop.
#include <functional>
#include <string>

#include "platform/net/HttpResponse.h"

namespace engine {

class HttpTransport {
 public:
  using Done = std::function<void(HttpResponse)>;
  virtual ~HttpTransport() = default;
  // Starts a GET of url; done runs exactly once, unless the transport is destroyed first.
  virtual void Get(const std::string& url, Done done) = 0;
};

}  // namespace engine
