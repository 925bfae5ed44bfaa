#pragma once
// What a finished GET hands back. A failed request (no connection, a refused certificate, a
// timeout, an error status) has ok false, an empty body and a reason for the diagnostic log.
#include <string>

namespace engine {

struct HttpResponse {
  bool ok = false;
  long status = 0;    // the HTTP status, 0 when no answer arrived
  std::string body;   // the answer as text; empty on failure
  std::string error;  // why it failed, for the log; empty on success
};

}  // namespace engine
