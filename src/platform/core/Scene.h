#pragma once
// A loaded scene: its name and its root objects. Built by a function registered under its name.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
