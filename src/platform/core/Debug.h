#pragma once
// Plain diagnostic lines for developers: to standard error, to a log file when one is set, and to
// a sink that tests install to read what was logged.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Debug {
 public:
  static void Log(std::string_view line);
  static void SetLogFile(const std::string& path);
  // Replaces standard error as the console (tests capture lines; nullptr restores it).
  static void SetSink(std::function<void(std::string_view)> sink);
  static void SetQuiet(bool quiet);  // keep lines off standard error (the sink still gets them)
};

}  // namespace engine
