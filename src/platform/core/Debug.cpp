#include "platform/core/Debug.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {
std::function<void(std::string_view)>& Sink() {
  static std::function<void(std::string_view)> sink;
  return sink;
}
std::unique_ptr<std::ofstream>& File() {
  static std::unique_ptr<std::ofstream> file;
  return file;
}
bool g_quiet = false;
}  // namespace

void Debug::Log(std::string_view line) {
  if (Sink()) Sink()(line);
  if (!Sink() && !g_quiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (auto& f = File(); f && *f) {
    *f << line << '\n';
    f->flush();
  }
}

void Debug::SetLogFile(const std::string& path) {
  File() = path.empty() ? nullptr : std::make_unique<std::ofstream>(path, std::ios::app);
}

void Debug::SetSink(std::function<void(std::string_view)> sink) { Sink() = std::move(sink); }
void Debug::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
