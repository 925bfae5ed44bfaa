/*
 * Hands each line to the sink if one is set, otherwise to standard error as far as quiet allows,
 * and then to the log file if one is open. Log and Warn differ in the flag they give Emit, which
 * matters when there is no sink and quiet is on. All of these settings are shared by the whole
 * process.
 */
#include "platform/core/Debug.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace engine {
namespace {

struct LogFile {
  std::string path;
  std::uintmax_t maxBytes = 0;
  std::uintmax_t bytes = 0;
  std::ofstream out;

  void Open() {
    std::error_code ec;
    bytes = std::filesystem::file_size(path, ec);
    if (ec) bytes = 0;
    if (bytes >= maxBytes) Rotate();
    out.open(path, std::ios::app);
  }
  void Rotate() {
    out.close();
    std::error_code ec;
    // If the rename fails, writing goes on in the same file and the next attempt comes after
    // another maxBytes.
    std::filesystem::rename(path, path + ".1", ec);
    bytes = 0;
  }
  void Write(std::string_view line) {
    if (!out) return;
    out << line << '\n';
    out.flush();
    bytes += line.size() + 1;
    if (bytes >= maxBytes) {
      Rotate();
      out.open(path, std::ios::app);
    }
  }
};

std::function<void(std::string_view)>& Sink() {
  static std::function<void(std::string_view)> sink;
  return sink;
}
std::unique_ptr<LogFile>& File() {
  static std::unique_ptr<LogFile> file;
  return file;
}
bool g_quiet = false;

void ToStderr(std::string_view prefix, std::string_view line) {
  std::fwrite(prefix.data(), 1, prefix.size(), stderr);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

void Emit(std::string_view line, bool warning) {
  if (Sink())
    Sink()(line);
  else if (!g_quiet)
    ToStderr("", line);
  else if (warning)
    ToStderr("wobblix: ", line);
  if (auto& f = File()) f->Write(line);
}

}  // namespace

void Debug::Log(std::string_view line) { Emit(line, false); }
void Debug::Warn(std::string_view line) { Emit(line, true); }

void Debug::SetLogFile(const std::string& path, std::uintmax_t maxBytes) {
  File().reset();
  if (path.empty()) return;
  auto file = std::make_unique<LogFile>();
  file->path = path;
  // Needed before Open, which compares the existing file's size with it.
  file->maxBytes = maxBytes;
  file->Open();
  File() = std::move(file);
}

void Debug::SetSink(std::function<void(std::string_view)> sink) { Sink() = std::move(sink); }
void Debug::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
