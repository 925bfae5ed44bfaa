#pragma once
// Integers and strings by key, kept in one SQLite file (table prefs: key, int_value,
// string_value; exactly one value column set per row). Reads come from memory; writes stay in
// memory until Save(), which commits them all in one transaction (WAL journal, synchronous
// FULL), so a kill right after Save() returns loses nothing and a kill before it loses only
// what was not saved. A file that is not a database (or whose prefs table another program made)
// is moved aside under a new name, one line tells the player, and a fresh store is used; no file
// is ever deleted. A good file that cannot be written (read-only, or a folder that is) is read
// and shown, never moved, and one line says progress will not be saved. Only one running copy
// writes a file (StoreLock); another copy reads it and saves nothing.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/StoreLock.h"

struct sqlite3;

namespace engine {

class PreferenceStore {
 public:
  // Opens the store in this file, creating its folder and the file as needed. Never fails:
  // when the file can be read but not written, or another running copy writes it, the store
  // shows its values and saves nothing; when no file can be used at all, it keeps its values in
  // memory only. Either way one line says so, except that a caller which does not go on when
  // another copy holds the file (see inUseElsewhere) says that itself: the line then only goes to
  // the log.
  enum class WhenInUse { Say, LeaveToCaller };
  static std::unique_ptr<PreferenceStore> Open(const std::string& path, WhenInUse inUse = WhenInUse::Say);
  // A store that never touches the disk (tests, and the last resort above).
  static std::unique_ptr<PreferenceStore> InMemory();
  // $XDG_DATA_HOME/wobblix/prefs.db, else ~/.local/share/wobblix/prefs.db.
  static std::string DefaultPath();

  ~PreferenceStore();  // does not save: unsaved writes are dropped, as after a crash
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A missing key, or one holding the other type, reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;  // saturated to the int range
  long long GetInt64(std::string_view key, long long defaultValue = 0) const;  // as stored
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void SetInt64(std::string_view key, long long value);  // what another program may have stored
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Commits every write since the last Save in one transaction. On failure the writes stay
  // pending (tried again by the next Save) and one line says why.
  bool Save();
  bool hasUnsavedChanges() const { return !dirty_.empty(); }

  // Every value in key order, as fn(key, isInt, integer, text) (replays copy the settings).
  template <class Fn> void ForEachValue(Fn&& fn) const {
    for (const auto& [key, value] : values_) fn(key, value.isInt, value.integer, value.text);
  }

  // The file ("" for a store in memory).
  const std::string& path() const { return path_; }
  bool persistent() const { return !path_.empty(); }
  // False when the file is only read (see Open): Save() then keeps every write in memory.
  bool writable() const { return writable_; }
  // Another running copy of the game holds this file.
  bool inUseElsewhere() const { return inUseElsewhere_; }
  // The code Load reports for a prefs table made by another program.
  static constexpr int kForeignSchema = 1000;
  // The line told to the player when the file had to be moved aside, or empty.
  const std::string& recoveryNotice() const { return recoveryNotice_; }

  // The open SQLite connection, for the engine's services that keep their own tables in the
  // same file (leaderboards, achievements, notifications). It is in WAL mode with synchronous
  // FULL. Use it on the main thread, finish your own transactions before returning, and do not
  // keep statements past the store's lifetime: Prefs::Open may replace the store.
  sqlite3* connection() const { return db_; }

 private:
  struct Value {
    bool isInt = true;
    long long integer = 0;
    std::string text;
  };
  enum class Mode { Write, Read, ReadImmutable };
  PreferenceStore() = default;
  static std::unique_ptr<PreferenceStore> OpenReadOnly(const std::string& path, bool existed);
  static bool FailsAsDatabase(int code);
  // False only when the file, read without writing, fails as a database (why and code say how).
  static bool ReadsAsStore(const std::string& path, std::string* why, int* code);
  bool Load(std::string* why, int* code, Mode mode);
  int ProbeWrite(std::string* why);
  void Close();

  sqlite3* db_ = nullptr;
  std::unique_ptr<StoreLock> lock_;  // released after the connection closes
  bool writable_ = true;
  bool inUseElsewhere_ = false;
  std::string lastSaveError_;
  std::string path_;
  std::string recoveryNotice_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;  // keys written or deleted since the last Save
};

}  // namespace engine
