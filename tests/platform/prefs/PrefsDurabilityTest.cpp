// What survives a killed process, a termination request and a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceSaver.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "PrefsTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs body in a child process that reports "ready" on a pipe once it has done its part;
// returns the child's pid once that byte has arrived.
template <class Body>
pid_t StartChild(Body body) {
  // The child gets the write end and the parent the read end. The caller must still wait for the
  // returned pid, and gets -1 if the pipe or the fork fails.
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    Debug::SetQuiet(true);
    body([fd = fds[1]] {
      char ready = 'r';
      (void)!write(fd, &ready, 1);
    });
    // Leaves without running the exit handlers and static destructors that the child inherited
    // from the test runner.
    _exit(0);
  }
  // The parent has to drop its copy of the write end. Otherwise a child that died before reporting
  // would leave the read below blocked forever instead of returning 0.
  close(fds[1]);
  char got = 0;
  EXPECT_EQ(read(fds[0], &got, 1), 1) << "the child reported ready";
  close(fds[0]);
  return pid;
}

std::vector<char> Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Finds entries whose name begins with the prefix; rfind with position 0 can match only at the
// start. Companion files ending in -wal and -shm are listed too, so callers filter them if they
// want the database alone.
std::vector<fs::path> Aside(const TempFolder& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir.path))
    if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) out.push_back(e.path());
  return out;
}

TEST(PrefsDurability, KilledRightAfterSaveKeepsWhatWasSavedAndLosesOnlyTheRest) {
  TempFolder dir;
  std::string file = dir.File();
  pid_t child = StartChild([&](auto ready) {
    auto s = PreferenceStore::Open(file);
    s->SetInt("COIN", 1500);
    s->SetString("_timer", "08:15:00");
    s->SetInt("3BESTSCORE", 4321);
    s->Save();
    s->SetInt("COIN", 2000);
    s->Save();  // the second save is the one that counts
    s->SetInt("COIN", 99999);
    s->SetInt("Mis", 7);
    ready();
    // Holds the store open until the signal arrives, so its destructor never gets a chance to save
    // or close anything.
    pause();
  });
  ASSERT_GT(child, 0);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  // A clean close of the last connection would fold the log into the database and delete it. Its
  // presence shows that the next open really has to recover from the log.
  EXPECT_TRUE(fs::exists(file + "-wal")) << "the saved values sit in the write-ahead log";

  auto s = PreferenceStore::Open(file);
  EXPECT_TRUE(s->recoveryNotice().empty());
  // 2000 is the last saved value: 1500 would mean that the second save was lost, and 99999 that an
  // unsaved write leaked out.
  EXPECT_EQ(s->GetInt("COIN"), 2000);
  EXPECT_EQ(s->GetString("_timer"), "08:15:00");
  EXPECT_EQ(s->GetInt("3BESTSCORE"), 4321);
  EXPECT_FALSE(s->HasKey("Mis"));
}

TEST(PrefsDurability, ATerminationRequestSavesOnTheFrameLoopAndQuits) {
  TempFolder dir;
  std::string file = dir.File();
  pid_t child = StartChild([&](auto ready) {
    Prefs::Open(file);
    Prefs::InstallTerminationHandlers();
    Engine e;
    e.AddSystem<PreferenceSaver>();
    Prefs::SetInt("Vehicleown", 4);  // never saved by the game itself
    // Reported only after the handlers are installed, because the parent sends SIGTERM as soon as
    // the byte arrives and the default action would kill the child.
    ready();
    e.Run(10'000'000);
    // Exit code 3 tells the parent that the loop ended without a quit request, as distinct from
    // death by signal.
    _exit(e.quitRequested() ? 0 : 3);
  });
  ASSERT_GT(child, 0);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the signal was caught, not fatal";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the frame loop quit";
  EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Vehicleown"), 4);
}

TEST(PrefsDurability, ExitSavesTheOpenStore) {
  TempFolder dir;
  std::string file = dir.File();
  pid_t child = StartChild([&](auto ready) {
    Prefs::Open(file);
    Prefs::SetInt("Mapsown", 2);
    ready();
    // Unlike _exit, std::exit runs exit handlers and static destructors, and nothing here calls
    // Save or Close. It does not return, so the _exit in StartChild is not reached.
    std::exit(0);
  });
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Mapsown"), 2);
}

// Each way a file can be unusable: it is moved aside untouched, one line says so, and a
// fresh store takes its place and saves normally.
void Sql(const std::string& file, const char* sql) {
  // Opening creates the file if it is absent, so the result is a sound SQLite database whose
  // schema alone is the problem.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST(PrefsDurability, ADamagedFileIsMovedAsideWithOneClearLine) {
  struct Case {
    const char* what;
    void (*make)(const std::string& file);
  } cases[] = {
      {"random bytes",
       [](const std::string& f) {
         std::ofstream out(f, std::ios::binary);
         // A repeatable pattern: the first bytes are 0 and 138, which is not how a SQLite header
         // starts.
         for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919) % 251));
       }},
      {"a good header over damaged pages",
       [](const std::string& f) {
         {
           auto s = PreferenceStore::Open(f);
           // The values alone take 2000 * 40 = 80,000 bytes, so the file reaches well beyond the
           // range overwritten below.
           for (int i = 0; i < 2000; ++i) s->SetString("key" + std::to_string(i), std::string(40, 'v'));
           s->Save();
         }  // closing folds the log back into the file
         // Opening for both input and output keeps the existing contents; output alone would
         // truncate the file.
         std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
         // Overwrites bytes 8192 to 24575. With 4096-byte pages these are pages 3 to 6, and the
         // header in page 1 stays valid.
         io.seekp(4096 * 2);
         for (int i = 0; i < 4096 * 4; ++i) io.put(static_cast<char>(0xA5 ^ i));
       }},
      {"a database of another shape",
       [](const std::string& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, value BLOB)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"a prefs table without a primary key",
       [](const std::string& f) { Sql(f, "CREATE TABLE prefs (key TEXT, int_value INTEGER, string_value TEXT)"); }},
      {"prefs as a view",
       [](const std::string& f) {
         // The view offers the expected column names, so checking names alone would not tell it
         // from the real table.
         Sql(f, "CREATE TABLE t (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, string_value TEXT);"
                "CREATE VIEW prefs AS SELECT * FROM t");
       }},
      {"a trigger that refuses writes",
       [](const std::string& f) {
         // The table has the right shape and can be read; the trouble shows only when a row is
         // inserted.
         Sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, string_value TEXT);"
                "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read only'); END");
       }},
      {"a check that refuses values",
       [](const std::string& f) {
         Sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER CHECK (int_value < 0),"
                " string_value TEXT)");
       }},
      {"rows damaged past what the quick check sees (found by fuzzing)",
       [](const std::string& f) {
         // The path is relative, so the test has to run from the folder that contains tests/.
         // copy_file throws if the sample is not found.
         fs::copy_file("tests/fuzz/corpus/store_open/rows-damaged-past-the-quick-check", f);
       }},
      {"a trigger whose type is spelt in capitals (found by fuzzing)",
       [](const std::string& f) {
         fs::copy_file("tests/fuzz/corpus/store_open/trigger-type-in-other-letters", f);
       }},
      {"a folder where the file should be",
       [](const std::string& f) { fs::create_directories(fs::path(f) / "inside"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    std::string file = dir.File();
    c.make(file);
    // A folder has no bytes to compare, so before stays empty and the content check is skipped for
    // that case.
    std::vector<char> before = fs::is_regular_file(file) ? Bytes(file) : std::vector<char>{};

    std::vector<std::string> lines;
    Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    auto s = PreferenceStore::Open(file);
    Debug::SetSink(nullptr);

    std::vector<fs::path> aside;
    for (const auto& p : Aside(dir))
      if (!p.string().ends_with("-shm") && !p.string().ends_with("-wal")) aside.push_back(p);
    ASSERT_EQ(aside.size(), 1u);
    if (!before.empty()) {
      EXPECT_EQ(Bytes(aside[0].string()), before) << "kept exactly as it was";
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], s->recoveryNotice());
    EXPECT_NE(lines[0].find(file + " could not be read"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("kept as " + aside[0].string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("starts with fresh progress"), std::string::npos) << lines[0];

    EXPECT_TRUE(s->persistent());
    // key1 was a real key in the file with damaged pages, so its absence shows that the new store
    // starts empty.
    EXPECT_FALSE(s->HasKey("key1"));
    // Counted with the companion files included, after the one expected move, so that reopening
    // the fresh file can be shown to move nothing more.
    size_t asideCount = Aside(dir).size();
    s->SetInt("COIN", 50);
    ASSERT_TRUE(s->Save());
    // Closes the store and gives up its lock, so the next open is an ordinary one and not a second
    // copy.
    s.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("COIN"), 50);
    EXPECT_EQ(Aside(dir).size(), asideCount) << "the good new file is left alone";
  }
}

TEST(PrefsDurability, TheDamagedFilesWriteAheadLogGoesAsideWithIt) {
  TempFolder dir;
  std::string file = dir.File();
  { std::ofstream(file) << "this is not a database, and it never was........................"; }
  { std::ofstream(file + "-wal") << "stale log"; }
  Debug::SetSink([](std::string_view) {});
  // A log left in place would sit under the very name that the fresh database uses for its own
  // log.
  auto s = PreferenceStore::Open(file);
  Debug::SetSink(nullptr);
  // Starts false, so the test also fails when no -wal file was moved at all.
  bool logAside = false;
  for (const auto& p : Aside(dir))
    if (p.string().ends_with("-wal")) logAside = Bytes(p.string()) == std::vector<char>{'s', 't', 'a', 'l', 'e', ' ', 'l', 'o', 'g'};
  EXPECT_TRUE(logAside) << "the stale log was kept, untouched, beside its file";
  EXPECT_FALSE(s->HasKey("anything"));
}

}  // namespace
