#pragma once
// How web requests are made. Certificate verification is always on; an extra CA file adds one
// more trusted authority (a test server's throwaway CA, a private endpoint) to the system ones.
#include <string>

namespace engine {

struct HttpSettings {
  std::string extraCaFile;      // PEM file of further trusted CAs; empty: the system ones only
  double timeoutSeconds = 10.0;  // the whole request, connection included
};

}  // namespace engine
