#pragma once
// Plain diagnostic lines for developers, and the few warnings a player must read.
//
// Log lines go to the log file when one is set, to standard error unless quiet, and to a sink
// that tests install to read what was logged. Warn lines (one per problem: progress that
// cannot be saved, a picture that could not be written) go the same way and also to standard
// error when quiet, as "wobblix: LINE".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Debug {
 public:
  static void Log(std::string_view line);
  static void Warn(std::string_view line);
  // Appends to this file ("" closes it). Once it holds more than maxBytes it is renamed to
  // PATH.1 (replacing the older one) and a fresh file is started, so the log stays small.
  static void SetLogFile(const std::string& path, std::uintmax_t maxBytes = kDefaultLogBytes);
  // Replaces standard error as the console (tests capture lines; nullptr restores it).
  static void SetSink(std::function<void(std::string_view)> sink);
  static void SetQuiet(bool quiet);  // keep Log lines off standard error (the sink still gets them)

  static constexpr std::uintmax_t kDefaultLogBytes = 1 << 20;
};

}  // namespace engine
