/*
 * Wraps one SQLite connection, to a file when that works and to memory otherwise. Run and Query
 * both go through Step, which prepares, binds, steps and finalizes a single statement, while
 * Execute hands a whole script to sqlite3_exec. SQLite errors are logged and come back as false,
 * or from Query as whatever rows were read before the error.
 */
#include "platform/services/ServiceDatabase.h"

#include <sqlite3.h>

#include "platform/core/Debug.h"

namespace engine {

struct ServiceDatabase::Impl {
  sqlite3* db = nullptr;
  std::string name;  // for log lines

  bool Open(const std::string& path) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use it at
    // the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A failed open normally still leaves a handle in db; Fail reads the error text from it, and
    // Close must release it afterwards.
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) return Fail("open");
    sqlite3_busy_timeout(db, 5000);  // the preference store may be committing at that moment
    // The first statement reads the header: a file that is not a database fails here.
    return Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  }
  bool Fail(const char* what) {
    Debug::Log("ServiceDatabase: cannot " + std::string(what) + " " + name + ": " +
               (db ? sqlite3_errmsg(db) : "out of memory"));
    return false;
  }
  bool Exec(std::string_view sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      Debug::Log("ServiceDatabase: statement failed on " + name + ": " +
                 (message ? message : sqlite3_errstr(rc)));
      // SQLite allocated the message, so it has to go back through sqlite3_free, which accepts
      // null.
      sqlite3_free(message);
      return false;
    }
    return true;
  }
  void Close() {
    // A connection with unfinished statements would refuse to close; Step finalizes its statement
    // before it returns.
    if (db) sqlite3_close(db);
    db = nullptr;
  }
};

ServiceDatabase::ServiceDatabase(const std::string& path) : impl_(std::make_unique<Impl>()) {
  impl_->name = path.empty() ? std::string("memory") : path;
  if (!path.empty() && impl_->Open(path)) {
    persistent_ = true;
    return;
  }
  if (!path.empty()) {
    // Close comes before the in-memory open, which writes a new handle over db and would leak the
    // failed one.
    impl_->Close();
    Debug::Log("ServiceDatabase: " + path + " is not usable; scores, achievements and "
               "notifications are kept in memory for this run");
    impl_->name = "memory";
  }
  sqlite3_open_v2(":memory:", &impl_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
}

ServiceDatabase::~ServiceDatabase() { impl_->Close(); }

bool ServiceDatabase::Execute(std::string_view sql) { return impl_->Exec(sql); }

namespace {
// SQLite numbers parameters from 1, so params[0] fills ?1. The first value refused stops the
// binding, and Step then never runs the statement.
bool Bind(sqlite3_stmt* s, const std::vector<ServiceDatabase::Value>& params) {
  for (size_t i = 0; i < params.size(); ++i) {
    int at = static_cast<int>(i + 1);
    const auto& v = params[i];
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(v)) rc = sqlite3_bind_null(s, at);
    else if (auto* n = std::get_if<int64_t>(&v)) rc = sqlite3_bind_int64(s, at, *n);
    else if (auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(s, at, *d);
    else {
      const std::string& t = std::get<std::string>(v);
      // SQLITE_TRANSIENT makes SQLite take its own copy of the text. The length is passed, so no
      // terminator is looked for.
      rc = sqlite3_bind_text(s, at, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) return false;
  }
  return true;
}

ServiceDatabase::Value Column(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT: return sqlite3_column_double(s, i);
    case SQLITE_NULL: return nullptr;
    default: {
      // The text is fetched before its size, because fetching may convert the value and the byte
      // count must describe the converted form. Blobs land here too, and an empty one can give a
      // null pointer.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, i)));
    }
  }
}
}  // namespace

bool ServiceDatabase::Step(std::string_view sql, const std::vector<Value>& params,
                           std::vector<Row>* rows) {
  sqlite3_stmt* s = nullptr;
  // The length goes along because a string_view need not end in a zero byte. Only the first
  // statement in sql is compiled; the rest would be ignored.
  if (sqlite3_prepare_v2(impl_->db, sql.data(), static_cast<int>(sql.size()), &s, nullptr) !=
      SQLITE_OK)
    return impl_->Fail("prepare a statement on");
  bool ok = Bind(s, params);
  int rc = SQLITE_DONE;
  // Stepping goes on even when no rows are wanted, so that the statement runs to its end and only
  // SQLITE_DONE counts as success.
  while (ok && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (!rows) continue;
    Row row;
    for (int i = 0, n = sqlite3_column_count(s); i < n; ++i) row.push_back(Column(s, i));
    rows->push_back(std::move(row));
  }
  ok = ok && rc == SQLITE_DONE;
  if (!ok) impl_->Fail("run a statement on");
  sqlite3_finalize(s);
  return ok;
}

bool ServiceDatabase::Run(std::string_view sql, const std::vector<Value>& params) {
  return Step(sql, params, nullptr);
}

std::vector<ServiceDatabase::Row> ServiceDatabase::Query(std::string_view sql,
                                                         const std::vector<Value>& params) {
  std::vector<Row> rows;
  Step(sql, params, &rows);
  return rows;
}

// Only a stored integer counts: a real such as 3.0, a text or NULL gives 0.
int64_t ServiceDatabase::AsInt(const Value& v) {
  if (auto* n = std::get_if<int64_t>(&v)) return *n;
  return 0;
}

// Integers are accepted as well, since an SQL expression may yield one where a real is expected.
double ServiceDatabase::AsReal(const Value& v) {
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* n = std::get_if<int64_t>(&v)) return static_cast<double>(*n);
  return 0;
}

std::string ServiceDatabase::AsText(const Value& v) {
  if (auto* t = std::get_if<std::string>(&v)) return *t;
  if (auto* n = std::get_if<int64_t>(&v)) return std::to_string(*n);
  return {};
}

}  // namespace engine
