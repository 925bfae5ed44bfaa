// A program run beside the game: its exit status and error lines come back, a program that is
// not there is refused at once, and a run still going is stopped when asked.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/services/ChildProcess.h"
#include "TempDir.h"

namespace {

int WaitForEnd(engine::ChildProcess& p) {
  int status = -99;
  const auto start = std::chrono::steady_clock::now();
  while (!p.Ended(status) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return status;
}

TEST(ChildProcess, ReportsTheExitStatusAndKeepsTheErrorLines) {
  TempDir dir;
  struct Case {
    const char* script;
    int status;
    const char* errors;
  } cases[] = {{"exit 0", 0, ""}, {"echo out; echo 'it went wrong' >&2; exit 3", 3, "it went wrong\n"}, {"kill -9 $$", -1, ""}};
  for (const Case& c : cases) {
    engine::ChildProcess p;
    std::string why;
    ASSERT_TRUE(p.Start("/bin/sh", {"-c", c.script}, dir.File("err"), why)) << why;
    EXPECT_TRUE(p.running());
    EXPECT_EQ(WaitForEnd(p), c.status) << c.script;
    EXPECT_FALSE(p.running());
    std::ifstream in(dir.File("err"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.errors) << c.script;
  }
}

TEST(ChildProcess, AMissingProgramIsRefusedAndARunningOneStopped) {
  engine::ChildProcess p;
  std::string why;
  EXPECT_FALSE(p.Start("/no/such/program", {}, "", why));
  EXPECT_NE(why.find("cannot start /no/such/program"), std::string::npos) << why;
  ASSERT_TRUE(p.Start("/bin/sleep", {"30"}, "", why)) << why;
  EXPECT_FALSE(p.Start("/bin/sleep", {"30"}, "", why)) << "one run at a time";
  p.Stop();  // at once, not in half a minute
  EXPECT_FALSE(p.running());
  EXPECT_FALSE(engine::ChildProcess::ThisProgram().empty());
}

}  // namespace
