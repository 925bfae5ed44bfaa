#include "platform/prefs/PreferenceStore.h"

#include <pwd.h>
#include <strings.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/core/Debug.h"
#include "platform/prefs/StoreLock.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Runs a statement that returns no rows worth reading; false with the reason on failure.
bool Exec(sqlite3* db, const char* sql, std::string* why) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (why) *why = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// First column of the first row of a pragma, as text ("" when none).
std::string PragmaText(sqlite3* db, const char* sql, int* code) {
  sqlite3_stmt* st = nullptr;
  std::string out;
  *code = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (*code == SQLITE_OK) {
    *code = sqlite3_step(st);
    if (*code == SQLITE_ROW) {
      if (const unsigned char* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
      *code = SQLITE_OK;
    } else if (*code == SQLITE_DONE) {
      *code = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  return out;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool Exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Renames the file (with its WAL and shared-memory companions) to a name not yet taken.
std::string MoveAside(const std::string& path, std::string* why) {
  std::string base = path + ".damaged-" + Timestamp();
  std::string aside = base;
  for (int n = 2; Exists(aside) || Exists(aside + "-wal"); ++n) aside = base + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    *why = ec.message();
    return {};
  }
  // A stale WAL left beside a fresh file would be replayed into it: it goes with its file.
  for (const char* companion : {"-wal", "-shm", "-journal"})
    if (Exists(path + companion)) fs::rename(path + companion, aside + companion, ec);
  return aside;
}

// The bytes of a file of a size worth keeping in memory ("" otherwise).
std::string Snapshot(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size == 0 || size > (64u << 20)) return {};
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

void Restore(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " string_value TEXT,"
    " CHECK ((int_value IS NULL) <> (string_value IS NULL)))";

}  // namespace

std::string PreferenceStore::DefaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (xdg && xdg[0] == '/') {  // relative values are to be ignored
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    base = fs::path(home && *home ? home : ".") / ".local" / "share";
  }
  return (base / "wobblix" / "prefs.db").string();
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  std::unique_ptr<PreferenceStore> store(new PreferenceStore);
  std::string why;
  int code = 0;
  store->Load(&why, &code, Mode::Write);
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& path, WhenInUse inUse) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  const bool existed = Exists(path);

  // One running copy per file: a second one shows the saved progress but never writes it.
  auto lock = std::make_unique<StoreLock>(path);
  if (lock->state() == StoreLock::State::HeldElsewhere) {
    auto shown = OpenReadOnly(path, existed);
    shown->inUseElsewhere_ = true;
    const std::string line = "Saved progress at " + path + " is in use by another copy of the game; this one " +
                             (shown->persistent() ? "shows it but " : "") + "will not save its progress.";
    if (inUse == WhenInUse::Say)
      Debug::Warn(line);
    else
      Debug::Log(line);
    return shown;
  }
  if (lock->state() == StoreLock::State::Unavailable) {
    // Nowhere to keep a lock (a read-only folder): writing could race another copy, so none writes.
    auto shown = OpenReadOnly(path, existed);
    Debug::Warn("Saved progress at " + path + " cannot be saved (" + lock->why() + "); " +
               (shown->persistent() ? "it is shown as it is." : "the game goes on without it."));
    return shown;
  }

  std::string why;
  int code = SQLITE_OK;
  // The file is read through before anything writes to it, so one that fails as a database is
  // put aside exactly as it was (opening for writing already changes its header).
  bool notADatabase = existed && (!fs::is_regular_file(path, ec) || !ReadsAsStore(path, &why, &code));
  // What the writing open finds wrong it finds after touching the header: the bytes as found are
  // kept, so what is put aside is the file as it was all the same.
  std::string original;
  if (!notADatabase) {
    if (existed) original = Snapshot(path);
    std::unique_ptr<PreferenceStore> store(new PreferenceStore);
    store->path_ = path;
    if (store->Load(&why, &code, Mode::Write)) {
      store->lock_ = std::move(lock);
      return store;
    }
    store->Close();
    notADatabase = FailsAsDatabase(code);
  }

  // Only a file that fails as a database is moved aside; one that merely cannot be written (a
  // read-only file, a full disk) is read as it is and left where it is.
  if (existed && !notADatabase) {
    auto shown = OpenReadOnly(path, true);
    if (shown->persistent())
      Debug::Warn("Saved progress at " + path + " cannot be saved (" + why + "); it is shown as it is.");
    else
      Debug::Warn("Saved progress at " + path + " can be neither read nor saved (" + why +
                 "); the game goes on without saving progress.");
    return shown;
  }
  if (existed) {
    std::string moveError;
    std::string aside = MoveAside(path, &moveError);
    if (!aside.empty() && !original.empty()) Restore(aside, original);
    if (aside.empty()) {
      Debug::Warn("Saved progress at " + path + " could not be read (" + why + ") nor moved aside (" +
                 moveError + "); the game goes on without saving progress.");
      return InMemory();
    }
    std::string notice = "Saved progress at " + path + " could not be read (" + why + "); it was kept as " +
                         aside + " and the game starts with fresh progress.";
    std::unique_ptr<PreferenceStore> fresh(new PreferenceStore);
    fresh->path_ = path;
    if (fresh->Load(&why, &code, Mode::Write)) {
      fresh->recoveryNotice_ = notice;
      fresh->lock_ = std::move(lock);
      Debug::Warn(notice);
      return fresh;
    }
    fresh->Close();
    auto memory = InMemory();
    memory->recoveryNotice_ = notice;
    Debug::Warn(notice + " A new file cannot be made either (" + why + "), so progress will not be saved.");
    return memory;
  }
  Debug::Warn("Saved progress cannot be kept at " + path + " (" + why +
             "); the game goes on without saving progress.");
  return InMemory();
}

bool PreferenceStore::FailsAsDatabase(int code) {
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == kForeignSchema;
}

bool PreferenceStore::ReadsAsStore(const std::string& path, std::string* why, int* code) {
  PreferenceStore reader;
  reader.path_ = path;
  if (reader.Load(why, code, Mode::Read)) return true;
  return !FailsAsDatabase(*code);  // cannot say (a log to replay, say): the writing open decides
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenReadOnly(const std::string& path, bool existed) {
  if (!existed) return InMemory();
  std::unique_ptr<PreferenceStore> store(new PreferenceStore);
  store->path_ = path;
  store->writable_ = false;
  std::string why;
  int code = SQLITE_OK;
  if (store->Load(&why, &code, Mode::Read)) return store;
  store->Close();
  if (!FailsAsDatabase(code) && store->Load(&why, &code, Mode::ReadImmutable))
    return store;
  store->Close();
  Debug::Log("prefs: " + path + " cannot be read either (" + why + ")");
  return InMemory();
}

namespace {

// The URI form of a file name, for opening it with query parameters.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  const char* hex = "0123456789ABCDEF";
  std::error_code ec;
  for (unsigned char c : fs::absolute(path, ec).string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

std::string ColumnText(sqlite3_stmt* st, int col) {
  const unsigned char* t = sqlite3_column_text(st, col);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// Whether the prefs table (when there is one) is the table this store makes: a plain table of
// exactly key (the primary key), int_value and string_value, with no triggers. Anything else
// belongs to another program, and writing into it would fail or do what that program wants.
bool ForeignSchema(sqlite3* db, std::string* why) {
  int code = SQLITE_OK;
  std::string type = PragmaText(db, "SELECT lower(type) FROM sqlite_master WHERE lower(name) = 'prefs'", &code);
  if (code != SQLITE_OK || type.empty()) return false;  // the caller's next statement reports a fault
  if (type != "table") {
    *why = "not a preference file: prefs is a " + type;
    return true;
  }
  struct Column {
    const char* name;
    const char* type;
    int pk;
  };
  const Column expected[] = {{"key", "TEXT", 1}, {"int_value", "INTEGER", 0}, {"string_value", "TEXT", 0}};
  sqlite3_stmt* st = nullptr;
  size_t n = 0;
  bool same = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr) == SQLITE_OK;
  while (same && sqlite3_step(st) == SQLITE_ROW) {
    same = n < 3 && ColumnText(st, 1) == expected[n].name &&
           strcasecmp(ColumnText(st, 2).c_str(), expected[n].type) == 0 && sqlite3_column_int(st, 5) == expected[n].pk;
    ++n;
  }
  sqlite3_finalize(st);
  if (!same || n != 3) {
    *why = "not a preference file: its prefs table has other columns";
    return true;
  }
  if (PragmaText(db, "SELECT count(*) FROM sqlite_master WHERE lower(type) = 'trigger' AND lower(tbl_name) = 'prefs'", &code) !=
      "0") {
    *why = "not a preference file: its prefs table has triggers";
    return true;
  }
  return false;
}

}  // namespace

// Writes a value of each kind and takes it back: a table that refuses them (a check of its own)
// would refuse every save.
int PreferenceStore::ProbeWrite(std::string* why) {
  int code = SQLITE_OK;
  if (PragmaText(db_, "SELECT count(*) FROM sqlite_master WHERE lower(name) = 'prefs'", &code) != "1") return code;
  const char* probe =
      "SAVEPOINT probe;"
      "INSERT INTO prefs (key, int_value, string_value) VALUES (' probe', 1, NULL) ON CONFLICT (key) DO UPDATE SET"
      " int_value = excluded.int_value, string_value = excluded.string_value;"
      "UPDATE prefs SET int_value = NULL, string_value = 'x' WHERE key = ' probe';"
      "DELETE FROM prefs WHERE key = ' probe';";
  code = Exec(db_, probe, why) ? SQLITE_OK : sqlite3_extended_errcode(db_);
  Exec(db_, "ROLLBACK TO probe; RELEASE probe;", nullptr);
  if (code == SQLITE_OK) return code;
  if ((code & 0xff) == SQLITE_CONSTRAINT) {
    *why = "not a preference file: its prefs table refuses values (" + *why + ")";
    return kForeignSchema;
  }
  return code & 0xff;
}

bool PreferenceStore::Load(std::string* why, int* code, Mode mode) {
  std::string file = path_.empty() ? ":memory:" : path_;
  int flags = mode == Mode::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  if (mode == Mode::ReadImmutable) {
    // A write-ahead-log file in a folder where its companions cannot be made: read the file alone.
    file = FileUri(path_) + "?immutable=1";
    flags |= SQLITE_OPEN_URI;
  }
  *code = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (*code != SQLITE_OK) {
    *why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(*code);
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // Until the file has proved good, closing must not fold the log into it or delete the log.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Opening is lazy: the first read finds out whether this is a database at all.
  // The full check: a quick one misses rows that their index lost, which the first write finds.
  std::string check = PragmaText(db_, "PRAGMA integrity_check(1)", code);
  if (*code != SQLITE_OK) {
    *why = sqlite3_errmsg(db_);
    return false;
  }
  if (check != "ok") {
    *why = "damaged: " + check;
    *code = SQLITE_CORRUPT;
    return false;
  }
  if (ForeignSchema(db_, why)) {
    *code = kForeignSchema;
    return false;
  }
  if (mode == Mode::Write) {
    // A file the system lets us read but not write opens read-only without a word.
    if (persistent() && sqlite3_db_readonly(db_, "main") == 1) {
      *why = "the file is read-only";
      *code = SQLITE_READONLY;
      return false;
    }
    // Before anything changes the file: a table that refuses values leaves it exactly as it was.
    if ((*code = ProbeWrite(why)) != SQLITE_OK) return false;
    if (persistent()) {
      std::string journal = PragmaText(db_, "PRAGMA journal_mode=WAL", code);
      if (*code != SQLITE_OK || journal != "wal") {
        *why = *code != SQLITE_OK ? sqlite3_errmsg(db_) : "cannot use a write-ahead log";
        if (*code == SQLITE_OK) *code = SQLITE_CANTOPEN;
        return false;
      }
    }
    if (!Exec(db_, "PRAGMA synchronous=FULL", why) || !Exec(db_, kCreateTable, why)) {
      *code = sqlite3_errcode(db_);
      return false;
    }
  } else if (PragmaText(db_, "SELECT count(*) FROM sqlite_master WHERE lower(name) = 'prefs'", code) == "0") {
    return *code == SQLITE_OK;  // a file this store never wrote to: nothing saved yet
  }

  sqlite3_stmt* st = nullptr;
  *code = sqlite3_prepare_v2(db_, "SELECT key, int_value, string_value FROM prefs", -1, &st, nullptr);
  if (*code != SQLITE_OK) {
    *why = std::string("not a preference file (") + sqlite3_errmsg(db_) + ")";
    return false;
  }
  int skipped = 0;
  while ((*code = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(st, 0);
    int intType = sqlite3_column_type(st, 1), textType = sqlite3_column_type(st, 2);
    Value v;
    if (key && intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
      v.integer = sqlite3_column_int64(st, 1);
    } else if (key && intType == SQLITE_NULL && textType == SQLITE_TEXT) {
      v.isInt = false;
      v.text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    } else {
      ++skipped;  // written by something else: neither or both columns, or the wrong types
      continue;
    }
    values_[reinterpret_cast<const char*>(key)] = std::move(v);
  }
  sqlite3_finalize(st);
  if (*code != SQLITE_DONE) {
    *why = sqlite3_errmsg(db_);
    values_.clear();
    return false;
  }
  *code = SQLITE_OK;
  if (mode == Mode::Write) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (skipped)
    Debug::Log("prefs: " + std::to_string(skipped) + " entries in " + path_ +
               " hold no single value and were ignored");
  return true;
}

void PreferenceStore::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

PreferenceStore::~PreferenceStore() { Close(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.isInt) return defaultValue;
  return static_cast<int>(std::clamp<long long>(it->second.integer, INT_MIN, INT_MAX));
}

long long PreferenceStore::GetInt64(std::string_view key, long long defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() || !it->second.isInt ? defaultValue : it->second.integer;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.isInt) return std::string(defaultValue);
  return it->second.text;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::SetInt(std::string_view key, int value) { SetInt64(key, value); }

void PreferenceStore::SetInt64(std::string_view key, long long value) {
  Value v;
  v.integer = value;
  values_.insert_or_assign(std::string(key), std::move(v));
  dirty_.emplace(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Value v;
  v.isInt = false;
  v.text = value;
  values_.insert_or_assign(std::string(key), std::move(v));
  dirty_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_.emplace(key);
}

bool PreferenceStore::Save() {
  if (dirty_.empty()) return true;
  if (!db_ || !writable_) return false;  // said once, when the store was opened
  std::string why;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  bool ok = Exec(db_, "BEGIN IMMEDIATE", &why);
  if (ok) {
    ok = sqlite3_prepare_v2(db_,
                            "INSERT INTO prefs (key, int_value, string_value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET int_value = excluded.int_value, "
                            "string_value = excluded.string_value",
                            -1, &upsert, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
      const std::string& key = *it;
      auto v = values_.find(key);
      sqlite3_stmt* st = v == values_.end() ? erase : upsert;
      sqlite3_reset(st);
      sqlite3_clear_bindings(st);
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (v != values_.end()) {
        if (v->second.isInt) {
          sqlite3_bind_int64(st, 2, v->second.integer);
        } else {
          sqlite3_bind_text(st, 3, v->second.text.data(), static_cast<int>(v->second.text.size()),
                            SQLITE_TRANSIENT);
        }
      }
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (!ok) why = sqlite3_errmsg(db_);
  }
  sqlite3_finalize(upsert);
  sqlite3_finalize(erase);
  if (ok) ok = Exec(db_, "COMMIT", &why);
  if (!ok) {
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK", nullptr);
    // A full disk fails every save until space is freed: one line per reason, not one per save.
    if (why != lastSaveError_)
      Debug::Warn("prefs: could not save to " + (path_.empty() ? std::string("memory") : path_) + ": " + why +
                 "; the changes are kept and saved next time");
    lastSaveError_ = why;
    return false;
  }
  if (!lastSaveError_.empty()) Debug::Log("prefs: saved to " + path_ + " again");
  lastSaveError_.clear();
  dirty_.clear();
  return true;
}

}  // namespace engine
