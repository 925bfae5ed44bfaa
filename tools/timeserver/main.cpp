// wobblix-timeserver --cert server.pem --key server.key [--address 127.0.0.1] [--port 8443 | 0]
//
// Serves GET /timespan.php (under an optional --prefix) with the current date and time of day
// over HTTPS. Every other path is 404. The certificate and key are files given on the command
// line; nothing secret is printed.
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "TimeAnswer.h"

namespace {
// A signal handler receives only the signal number, so Stop reaches the server through this
// non-owning pointer, null until main sets it.
httplib::SSLServer* g_server = nullptr;
void Stop(int) {
  if (g_server) g_server->stop();
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The HTTPS time endpoint of the daily gift"};
  std::string address = "127.0.0.1";
  int port = 8443;
  std::string cert, key, prefix;
  bool localTime = false;
  app.add_option("--address", address, "Address to listen on")->capture_default_str();
  app.add_option("--port", port, "Port to listen on (0: any free port, named in the first line printed)")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--cert", cert, "Server certificate chain (PEM)")->required()->check(CLI::ExistingFile);
  app.add_option("--key", key, "Private key of the certificate (PEM)")->required()->check(CLI::ExistingFile);
  app.add_option("--prefix", prefix, "Path the endpoint sits under, e.g. /wobblix");
  app.add_flag("--local-time", localTime, "Answer in the machine's local time instead of UTC");
  CLI11_PARSE(app, argc, argv);
  // Leaves the prefix either empty or with a leading slash and no trailing one, so the route joins
  // cleanly: "wobblix/" becomes "/wobblix", and "/" becomes empty.
  if (!prefix.empty() && prefix.front() != '/') prefix.insert(prefix.begin(), '/');
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();

  httplib::SSLServer server(cert.c_str(), key.c_str());
  // ExistingFile only proved that the paths exist; this catches files that do not load as a
  // certificate and key.
  if (!server.is_valid()) {
    std::fprintf(stderr, "wobblix-timeserver: the certificate or key cannot be used\n");
    return 1;
  }
  server.Get(prefix + "/timespan.php", [localTime](const httplib::Request&, httplib::Response& res) {
    // A cached reply would give a time that has already passed.
    res.set_header("Cache-Control", "no-store");
    res.set_content(timeserver::TimeAnswer(std::chrono::system_clock::now(), localTime), "text/plain");
  });
  // Set before the handlers are installed, so a signal they catch finds the server.
  g_server = &server;
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  // With port 0 the system picks the port, and storing it back lets the line printed below show
  // the real number.
  const bool bound = port == 0 ? (port = server.bind_to_any_port(address)) > 0 : server.bind_to_port(address, port);
  if (!bound) {
    std::fprintf(stderr, "wobblix-timeserver: cannot listen on %s:%d\n", address.c_str(), port);
    return 1;
  }
  std::printf("wobblix-timeserver: https://%s:%d%s/timespan.php\n", address.c_str(), port, prefix.c_str());
  // Piped output is normally block-buffered, so without the flush a reader might not see the
  // address while the next call blocks.
  std::fflush(stdout);
  // Serves requests until Stop ends the loop.
  server.listen_after_bind();
  return 0;
}
