#pragma once
// Web requests on libcurl. One worker thread drives a curl multi handle, so any number of
// requests run side by side without ever blocking the frame loop. Certificates are always
// verified (peer and host name); the extra CA file is trusted besides the system authorities.
#include <memory>

#include "platform/net/HttpSettings.h"
#include "platform/net/HttpTransport.h"

namespace engine {

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(HttpSettings settings);
  ~CurlTransport() override;  // abandons unfinished requests (their done never runs)
  void Get(const std::string& url, Done done) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
