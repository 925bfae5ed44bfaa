#pragma once
// A component that writes every lifecycle hook it receives into a shared journal as
// "label.Hook", so a test can read back the exact order the engine called things in.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace coretest {

struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  // Position of the first line equal to `line`, or -1.
  int IndexOf(const std::string& line) const {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

class Probe : public engine::Component {
 public:
  Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  const std::string& label() const { return label_; }

 protected:
  void Note(const char* hook) { journal_.Add(label_ + "." + hook); }
  Journal& journal_;
  std::string label_;
};

// Distinct classes so that each can get its own execution order.
class HudProbe : public Probe {
 public:
  using Probe::Probe;
};
class ControllerProbe : public Probe {
 public:
  using Probe::Probe;
};

}  // namespace coretest
