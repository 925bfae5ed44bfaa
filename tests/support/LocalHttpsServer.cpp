/*
 * Runs an HTTPS server on the loopback address inside the test process, with certificates made by
 * the openssl command line. Start works in a fixed order: folder, certificates, server, routes,
 * port, and last the listening thread. Stop undoes this and can be called again.
 */
#include "support/LocalHttpsServer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

// The throwaway CA and a server certificate for localhost and 127.0.0.1.
bool MakeCertificates(const fs::path& dir) {
  std::string d = dir.string();
  // Joined with && so the first failing step ends the script and its status reaches the caller.
  std::string script =
      "cd '" + d + "' && "
      "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 "
      "-subj '/CN=Wobblix Test CA' -addext 'basicConstraints=critical,CA:TRUE' "
      "-addext 'keyUsage=critical,keyCertSign,cRLSign' && "
      "openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj '/CN=localhost' && "
      "printf 'basicConstraints=CA:FALSE\\nkeyUsage=critical,digitalSignature,keyEncipherment\\n"
      "extendedKeyUsage=serverAuth\\nsubjectAltName=DNS:localhost,IP:127.0.0.1\\n' > server.ext && "
      "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem "
      "-days 2 -extfile server.ext";
  // The parentheses make the redirection cover every openssl step, not just the last one.
  return std::system(("(" + script + ") >'" + d + "/openssl.log' 2>&1").c_str()) == 0;
}

}  // namespace

// A failed ASSERT returns from Start only; Stop cleans up whatever was already made.
void LocalHttpsServer::Start(const Routes& routes) {
  dir_ = fs::temp_directory_path() / ("wobblix-https-" + std::to_string(::getpid()));
  fs::create_directories(dir_);
  ASSERT_TRUE(MakeCertificates(dir_)) << "openssl failed, see " << (dir_ / "openssl.log");
  server_ = std::make_unique<httplib::SSLServer>((dir_ / "server.pem").c_str(), (dir_ / "server.key").c_str());
  ASSERT_TRUE(server_->is_valid());
  routes(*server_);
  port_ = server_->bind_to_any_port("127.0.0.1");
  ASSERT_GT(port_, 0);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LocalHttpsServer::Stop() {
  if (server_) server_->stop();
  // The thread uses server_, so it must end before the server is freed.
  if (thread_.joinable()) thread_.join();
  server_.reset();
  if (!dir_.empty()) {
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
    dir_.clear();
  }
}

std::string LocalHttpsServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testsupport
