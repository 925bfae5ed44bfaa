// Values by key, saved only by Save(), one value column per row, WAL with synchronous FULL.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "PrefsTestSupport.h"

using namespace engine;

namespace {

struct Row {
  bool hasInt, hasString;
};

// Reads the file through a separate connection, so it sees what was committed and not what the
// store still holds in memory. A missing row comes back as {false, false}, just like a row whose
// two value columns are both NULL.
Row RawRow(const std::string& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT int_value IS NOT NULL, string_value IS NOT NULL FROM prefs WHERE key = ?", -1,
                     &st, nullptr);
  // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so key has to stay alive
  // until the statement is finalized.
  sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
  Row r{false, false};
  if (sqlite3_step(st) == SQLITE_ROW) r = {sqlite3_column_int(st, 0) != 0, sqlite3_column_int(st, 1) != 0};
  sqlite3_finalize(st);
  sqlite3_close(db);
  return r;
}

TEST(PreferenceStore, MissingKeysAndTheOtherTypeReadAsTheDefault) {
  auto s = PreferenceStore::InMemory();
  EXPECT_EQ(s->GetInt("COIN"), 0);
  EXPECT_EQ(s->GetInt("FreeAdsNumber", 10), 10);
  EXPECT_EQ(s->GetString("_timer"), "");
  // Each key now holds one type. Asking for the other type must give the caller's default, with no
  // conversion: the string "Standby" read as an int gives -1, and 1234 read as a string gives
  // "none".
  s->SetString("_timer", "Standby");
  s->SetInt("3BESTSCORE", 1234);
  EXPECT_EQ(s->GetInt("_timer", -1), -1);
  EXPECT_EQ(s->GetString("3BESTSCORE", "none"), "none");
  EXPECT_EQ(s->GetString("_timer"), "Standby");
  EXPECT_TRUE(s->HasKey("3BESTSCORE"));
  EXPECT_FALSE(s->HasKey("3bestscore")) << "keys are case-sensitive";
  s->DeleteKey("3BESTSCORE");
  EXPECT_FALSE(s->HasKey("3BESTSCORE"));
}

TEST(PreferenceStore, OnlySavedWritesReachTheFile) {
  TempFolder dir;
  {
    auto s = PreferenceStore::Open(dir.File());
    s->SetInt("COIN", 500);
    s->SetString("_timer", "12:30:00");
    s->SetInt("Mis", 3);
    EXPECT_TRUE(s->Save());
    EXPECT_FALSE(s->hasUnsavedChanges());
    // An overwrite, a delete and a new key, one of each kind of change, all made after the save.
    // None may be visible after reopening, so COIN is 500 again, Mis is 3 and x2Coin is absent.
    s->SetInt("COIN", 9999);
    s->DeleteKey("Mis");
    s->SetInt("x2Coin", 1);
  }  // closed without saving
  auto s = PreferenceStore::Open(dir.File());
  EXPECT_EQ(s->GetInt("COIN"), 500);
  EXPECT_EQ(s->GetString("_timer"), "12:30:00");
  EXPECT_EQ(s->GetInt("Mis"), 3);
  EXPECT_FALSE(s->HasKey("x2Coin"));
  s->DeleteKey("Mis");
  s->Save();
  EXPECT_FALSE(PreferenceStore::Open(dir.File())->HasKey("Mis")) << "a saved delete sticks";
}

TEST(PreferenceStore, ARowHoldsExactlyOneValueColumn) {
  TempFolder dir;
  auto s = PreferenceStore::Open(dir.File());
  s->SetInt("FIRSTTIME", 1);
  s->Save();
  EXPECT_TRUE(RawRow(dir.File(), "FIRSTTIME").hasInt);
  s->SetString("FIRSTTIME", "yes");  // the key changes type: the integer column is cleared
  s->Save();
  Row r = RawRow(dir.File(), "FIRSTTIME");
  EXPECT_FALSE(r.hasInt);
  EXPECT_TRUE(r.hasString);
  // The table itself refuses a row with both or neither.
  EXPECT_NE(sqlite3_exec(s->connection(), "INSERT INTO prefs VALUES ('both', 1, 'x')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_NE(sqlite3_exec(s->connection(), "INSERT INTO prefs VALUES ('neither', NULL, NULL)", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
}

TEST(PreferenceStore, SaveIsOneTransactionInAWriteAheadLogWithFullSync) {
  TempFolder dir;
  auto s = PreferenceStore::Open(dir.File());
  int commits = 0;
  // The hook runs once per committed transaction. It returns 0 to let the commit go ahead; any
  // other value would turn it into a rollback.
  sqlite3_commit_hook(
      s->connection(), [](void* n) { ++*static_cast<int*>(n); return 0; }, &commits);
  // Written one by one in autocommit mode, these 200 keys would count 200 commits, so a count of 1
  // proves that they share a transaction.
  for (int i = 0; i < 200; ++i) s->SetInt("key" + std::to_string(i), i);
  s->Save();
  EXPECT_EQ(commits, 1);
  s->Save();
  EXPECT_EQ(commits, 1) << "nothing to save, nothing written";
  // commits is destroyed before s, so the hook must be removed before closing the store could call
  // it with a dangling pointer.
  sqlite3_commit_hook(s->connection(), nullptr, nullptr);

  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(s->connection(), "PRAGMA journal_mode", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  // Unlike WAL mode, which is recorded in the file, synchronous belongs to a connection, so it has
  // to be asked on the store's own one.
  sqlite3_prepare_v2(s->connection(), "PRAGMA synchronous", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 2) << "FULL";
  sqlite3_finalize(st);
}

TEST(PreferenceStore, AFailedSaveKeepsTheWritesForTheNextOne) {
  TempFolder dir;
  auto s = PreferenceStore::Open(dir.File());
  s->SetInt("COIN", 10);
  // SQLite does not nest transactions, so a second BEGIN on the same connection fails at once.
  sqlite3_exec(s->connection(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);  // blocks Save's BEGIN
  Debug::SetSink([](std::string_view) {});
  EXPECT_FALSE(s->Save());
  Debug::SetSink(nullptr);
  EXPECT_TRUE(s->hasUnsavedChanges());
  // Ends the blocking transaction, which wrote nothing itself. The 10 read back below can
  // therefore come only from the retried save.
  sqlite3_exec(s->connection(), "ROLLBACK", nullptr, nullptr, nullptr);
  EXPECT_TRUE(s->Save());
  EXPECT_EQ(PreferenceStore::Open(dir.File())->GetInt("COIN"), 10);
}

TEST(PreferenceStore, DefaultPathFollowsTheDataFolder) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied into strings because a later setenv may invalidate the pointers that getenv returned.
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  ::setenv("XDG_DATA_HOME", "/data/here", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/data/here/wobblix/prefs.db");
  ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/home/player/.local/share/wobblix/prefs.db");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/home/player/.local/share/wobblix/prefs.db");
  // The checks above are EXPECT and not ASSERT, so a failure still reaches this restore. A
  // variable that was unset before needs no call for XDG_DATA_HOME, which was just removed.
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(PreferenceStore, OpeningCreatesTheFolder) {
  TempFolder dir;
  std::string file = (dir.path / "deep" / "wobblix" / "prefs.db").string();
  auto s = PreferenceStore::Open(file);
  s->SetInt("COIN", 7);
  ASSERT_TRUE(s->Save());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(s->persistent());
}

TEST(Prefs, TheFacadeWorksOnTheOpenStoreAndCloseSaves) {
  TempFolder dir;
  Prefs::Open(dir.File());
  Prefs::SetInt("MUSIC", 1);
  Prefs::SetString("_timer", "Standby");
  EXPECT_EQ(Prefs::GetInt("MUSIC"), 1);
  EXPECT_EQ(Prefs::GetInt("SOUND"), 0);
  // No explicit save comes before this, so the values read after reopening show that Close wrote
  // them.
  Prefs::Close();
  EXPECT_FALSE(Prefs::IsOpen());
  Prefs::Open(dir.File());
  EXPECT_EQ(Prefs::GetInt("MUSIC"), 1);
  EXPECT_EQ(Prefs::GetString("_timer"), "Standby");
  Prefs::Close();
}

TEST(Prefs, WithoutAnOpenFileValuesStayInMemory) {
  // The facade's store is shared by the whole process, so any store left open by an earlier test
  // is closed first.
  Prefs::Close();
  std::vector<std::string> lines;
  Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  Prefs::SetInt("COIN", 3);
  Debug::SetSink(nullptr);
  EXPECT_FALSE(Prefs::Store().persistent());
  EXPECT_EQ(Prefs::GetInt("COIN"), 3);
  // The sink was in place only during SetInt, so the single line was logged by that first use
  // without an open file.
  EXPECT_EQ(lines.size(), 1u);
  Prefs::Close();
}

}  // namespace
