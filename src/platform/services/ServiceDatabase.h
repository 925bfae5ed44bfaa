#pragma once
// The services' share of the game's SQLite file (the preference store's file): each service keeps
// its own tables there. Every statement commits at once, on its own connection, so it never mixes
// with the preference store's pending writes. A file that cannot be opened is logged and an
// in-memory database takes its place, so the game goes on (without keeping that data).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class ServiceDatabase {
 public:
  using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
  using Row = std::vector<Value>;

  // path empty: in memory only.
  explicit ServiceDatabase(const std::string& path);
  ~ServiceDatabase();
  ServiceDatabase(const ServiceDatabase&) = delete;
  ServiceDatabase& operator=(const ServiceDatabase&) = delete;

  bool persistent() const { return persistent_; }
  // Runs one or more statements without parameters (schema set-up).
  bool Execute(std::string_view sql);
  // Runs one statement with parameters bound in order; false (and a log line) on failure.
  bool Run(std::string_view sql, const std::vector<Value>& params = {});
  std::vector<Row> Query(std::string_view sql, const std::vector<Value>& params = {});

  static int64_t AsInt(const Value& v);
  static double AsReal(const Value& v);
  static std::string AsText(const Value& v);

 private:
  bool Step(std::string_view sql, const std::vector<Value>& params, std::vector<Row>* rows);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool persistent_ = false;
};

}  // namespace engine
