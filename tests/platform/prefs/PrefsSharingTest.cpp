// A store that can be read but not written is shown and left where it is; only one running copy
// writes a file, and a second one shows it without saving.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/PreferenceStore.h"
#include "PrefsTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::vector<char> Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory order is unspecified, so the callers only count the names or search within them.
std::vector<std::string> Names(const TempFolder& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir.path)) out.push_back(e.path().filename().string());
  return out;
}

// The defaults are the opposite of what the read-only test expects, so a child that dies before
// reporting fails the checks instead of passing them.
struct Seen {
  int coin = -1;
  bool writable = true;
  bool saved = true;
  std::vector<std::string> lines;
};

// Opens the store in a child process that may not write what the test made read-only. Root
// writes anything, so under root the child becomes "nobody" first.
Seen OpenAsPlayer(const std::string& file) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // The group is dropped first, because after setuid the process would no longer have the right
    // to change it. If either call fails the child stops, since root would get past the
    // permissions under test.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    std::ostringstream out;
    Debug::SetQuiet(true);
    std::vector<std::string> lines;
    Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    auto s = PreferenceStore::Open(file);
    int coin = s->GetInt("COIN", -1);
    bool writable = s->writable();
    // Gives Save a real change to refuse; with nothing pending, its result would say little.
    s->SetInt("COIN", 1);
    bool saved = s->Save();
    // The first line holds the three values, such as "700 0 0", and each logged message follows on
    // a line of its own.
    out << coin << ' ' << writable << ' ' << saved << '\n';
    for (const auto& l : lines) out << l << '\n';
    std::string text = out.str();
    (void)!write(fds[1], text.data(), text.size());
    _exit(0);
  }
  // While the parent still held a write end, the read loop would never see end of file.
  close(fds[1]);
  std::string text;
  char buf[512];
  // Drains the pipe before waiting for the child, so a long report cannot fill the pipe and leave
  // both processes stuck.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Seen seen;
  std::istringstream in(text);
  in >> seen.coin >> seen.writable >> seen.saved;
  std::string line;
  // Takes the rest of the first line, which the extractions leave as a bare newline. Without this,
  // lines would start with an empty entry and the count of 1 would fail.
  std::getline(in, line);
  while (std::getline(in, line)) seen.lines.push_back(line);
  return seen;
}

// The store closes on return, which releases its lock and leaves the saved value in the main file
// for the byte comparison. The ASSERT ends only this helper, not the calling test.
void MakeStore(const std::string& file, int coin) {
  auto s = PreferenceStore::Open(file);
  s->SetInt("COIN", coin);
  ASSERT_TRUE(s->Save());
}

TEST(PrefsSharing, AStoreThatCannotBeWrittenIsShownAndLeftAlone) {
  struct Case {
    const char* what;
    mode_t file, folder;
  } cases[] = {
      {"a read-only file", 0444, 0777},
      {"a file in a folder nobody may write", 0644, 0555},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    const std::string file = dir.File();
    MakeStore(file, 700);
    const std::vector<std::string> before = Names(dir);
    const std::vector<char> bytes = Bytes(file);
    // Permissions are tightened only after the store is written and its bytes are recorded. The
    // folder comes last, as it may lose its write bit.
    chmod(file.c_str(), c.file);
    chmod(dir.path.c_str(), c.folder);

    Seen seen = OpenAsPlayer(file);
    // Restored before any ASSERT can return early, because TempFolder cannot delete entries from a
    // folder without write permission.
    chmod(dir.path.c_str(), 0755);
    EXPECT_EQ(seen.coin, 700) << "the progress is shown";
    EXPECT_FALSE(seen.writable);
    EXPECT_FALSE(seen.saved);
    ASSERT_EQ(seen.lines.size(), 1u);
    EXPECT_NE(seen.lines[0].find(file + " cannot be saved"), std::string::npos) << seen.lines[0];
    // The lock file went with the last copy: the line gives why none can be made, not that none is there.
    EXPECT_EQ(seen.lines[0].find("No such file"), std::string::npos) << seen.lines[0];
    EXPECT_EQ(Bytes(file), bytes) << "nothing written";
    for (const auto& name : Names(dir))
      EXPECT_EQ(name.find("damaged"), std::string::npos) << "nothing moved: " << name;
    // At least as many, not exactly as many: in the first case the folder is writable, so extra
    // files may appear beside the store.
    EXPECT_GE(Names(dir).size(), before.size());
  }
}

TEST(PrefsSharing, ASecondCopyShowsTheProgressAndNeverWritesIt) {
  TempFolder dir;
  const std::string file = dir.File();
  auto first = PreferenceStore::Open(file);
  first->SetInt("COIN", 100);
  ASSERT_TRUE(first->Save());
  EXPECT_FALSE(first->inUseElsewhere());

  std::vector<std::string> lines;
  Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  // Both stores live in one process, so the lock has to tell two open stores apart and not merely
  // two processes.
  auto second = PreferenceStore::Open(file);
  Debug::SetSink(nullptr);
  EXPECT_TRUE(second->inUseElsewhere());
  EXPECT_FALSE(second->writable());
  EXPECT_EQ(second->GetInt("COIN"), 100);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Saved progress at " + file +
                          " is in use by another copy of the game; this one shows it but will not save its progress.");

  // Both earn; only the first one's wallet is the file's, and nothing the second did lands in it.
  second->SetInt("COIN", 100 + 6099);
  // The second copy holds 6199 in memory and the first saves 8082. Only 8082 may be in the file at
  // the end.
  EXPECT_FALSE(second->Save());
  first->SetInt("COIN", 100 + 7982);
  ASSERT_TRUE(first->Save());
  // The refused copy closes while the first is still open, so any write on closing would show up
  // in the final read.
  second.reset();
  first.reset();
  auto again = PreferenceStore::Open(file);
  EXPECT_TRUE(again->writable()) << "the lock went with the first copy";
  EXPECT_FALSE(again->inUseElsewhere());
  EXPECT_EQ(again->GetInt("COIN"), 100 + 7982);
}

TEST(PrefsSharing, AClosedStoreTakesItsLockFileAwayAndTheNextCopyStillKeepsOthersOut) {
  TempFolder dir;
  const std::string file = dir.File();
  // The temporary store is destroyed at the end of this statement, so the lock file should already
  // be gone on the next line.
  PreferenceStore::Open(file)->Save();
  EXPECT_FALSE(fs::exists(file + ".lock")) << "the lock file stays after a clean close";
  auto first = PreferenceStore::Open(file);
  EXPECT_TRUE(fs::exists(file + ".lock"));
  Debug::SetSink([](std::string_view) {});
  auto second = PreferenceStore::Open(file);
  Debug::SetSink(nullptr);
  EXPECT_TRUE(second->inUseElsewhere());
  second.reset();
  EXPECT_TRUE(fs::exists(file + ".lock")) << "a copy that never held the lock removed the holder's file";
  first.reset();
  EXPECT_FALSE(fs::exists(file + ".lock"));
  EXPECT_TRUE(PreferenceStore::Open(file)->writable());
}

TEST(PrefsSharing, AKilledCopyLeavesNoLockBehind) {
  TempFolder dir;
  const std::string file = dir.File();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    auto s = PreferenceStore::Open(file);
    (void)!write(fds[1], "r", 1);
    pause();
    _exit(0);
  }
  close(fds[1]);
  char got = 0;
  ASSERT_EQ(read(fds[0], &got, 1), 1);
  close(fds[0]);
  Debug::SetSink([](std::string_view) {});
  // Confirms that the child really holds the lock, without which the check after the kill would
  // prove nothing.
  EXPECT_TRUE(PreferenceStore::Open(file)->inUseElsewhere());
  kill(pid, SIGKILL);
  // Waits until the process is gone and its descriptors are closed. The killed child could not
  // delete its lock file, so a leftover file alone must not block the next open.
  waitpid(pid, nullptr, 0);
  auto s = PreferenceStore::Open(file);
  Debug::SetSink(nullptr);
  EXPECT_TRUE(s->writable());
}

}  // namespace
