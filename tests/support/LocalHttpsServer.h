#pragma once
// A real HTTPS server on 127.0.0.1 for the tests of web requests. Its certificate (for localhost
// and 127.0.0.1) is signed by a CA made with openssl for this run only, so a client trusts it
// when given that CA file and refuses it otherwise. Start it in SetUpTestSuite and stop it in
// TearDownTestSuite; its certificates live in a temporary folder removed on Stop.
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

class LocalHttpsServer {
 public:
  using Routes = std::function<void(httplib::SSLServer&)>;

  ~LocalHttpsServer() { Stop(); }

  // Makes the certificates, lets `routes` add the handlers, then listens on a free port.
  // A step that fails is reported as a test failure and leaves the server stopped.
  void Start(const Routes& routes);
  void Stop();

  std::string Url(const std::string& path) const;  // "https://127.0.0.1:<port>" + path
  std::string CaFile() const { return (dir_ / "ca.pem").string(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace testsupport
