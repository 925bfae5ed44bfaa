// The log file stays small: past its limit it becomes PATH.1 and a fresh file starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"

using namespace engine;

namespace {

TEST(DebugLog, TheFileIsRotatedPastItsLimitKeepingOneOlderFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "wobblix-debug-log-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "wobblix.log").string();
  Debug::SetSink([](std::string_view) {});  // nothing on standard error
  Debug::SetLogFile(path, 1000);
  const std::string line(99, 'x');  // 100 bytes with its newline
  for (int i = 0; i < 25; ++i) Debug::Log(line);
  Debug::Warn("the last line");
  Debug::SetLogFile("");
  Debug::SetSink(nullptr);

  EXPECT_LT(fs::file_size(path), 1000u);
  EXPECT_LE(fs::file_size(path + ".1"), 1000u);
  EXPECT_FALSE(fs::exists(path + ".2"));
  std::ifstream in(path);
  std::string last, read;
  while (std::getline(in, read)) last = read;
  EXPECT_EQ(last, "the last line");

  // Reopened over its limit, an old file is rotated at once.
  { std::ofstream(path, std::ios::app) << std::string(2000, 'y') << '\n'; }
  Debug::SetLogFile(path, 1000);
  Debug::SetLogFile("");
  EXPECT_EQ(fs::file_size(path), 0u);
  fs::remove_all(dir);
}

}  // namespace
