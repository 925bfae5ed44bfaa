#pragma once
// Typed, checked reading of the game's JSON content. Every read names what it expects; a missing
// or mistyped field stops the program with one line naming the file, the field and what was
// expected (content faults are caught at load time, never silently defaulted).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class DataNode {
 public:
  DataNode();
  ~DataNode();
  DataNode(const DataNode&);
  DataNode& operator=(const DataNode&);

  bool Has(std::string_view key) const;
  float Float(std::string_view key) const;
  int Int(std::string_view key) const;
  bool Bool(std::string_view key) const;
  std::string String(std::string_view key) const;
  Vec2 GetVec2(std::string_view key) const;    // [x, y]
  Color GetColor(std::string_view key) const;  // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1
  std::vector<float> Floats(std::string_view key) const;
  std::vector<std::string> Strings(std::string_view key) const;
  DataNode Child(std::string_view key) const;               // an object
  std::vector<DataNode> Array(std::string_view key) const;  // an array of objects
  std::vector<std::string> Keys() const;                    // of an object, in file order

  // The node itself as a value (for arrays of plain values and top-level documents).
  float AsFloat() const;
  std::string AsString() const;
  // "file.json: maps[2].power" — where this node sits, for messages.
  const std::string& where() const;
  // Stops with a content error about this node.
  [[noreturn]] void Fail(std::string_view field, std::string_view expected) const;

  struct Impl;

 private:
  friend class DataFile;
  std::shared_ptr<const Impl> impl_;
};

class DataFile {
 public:
  // Loads a JSON document; an unreadable or malformed file stops with a clear message.
  static DataNode Load(const std::string& path);
  static DataNode Parse(std::string_view text, const std::string& name);
  // A file below the content root (platform/data/ContentRoot.h).
  static std::string ContentPath(std::string_view relative);

  // Called with the message instead of printing it and exiting with status 2 (a harness that
  // feeds the loader many documents in one process). It must not return; if it does, the
  // program exits as usual.
  using FailureHandler = void (*)(const std::string& message);
  static void SetFailureHandler(FailureHandler handler);
};

}  // namespace engine
