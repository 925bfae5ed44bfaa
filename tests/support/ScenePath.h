#pragma once
// Widgets found the way a test names them: "Root/child/grandchild", the first name a scene root
// (active or not), the rest a path below it.
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/WidgetPointer.h"

namespace scenepath {

inline engine::GameObject* Find(const std::string& path) {
  const std::string first = path.substr(0, path.find('/'));
  engine::GameObject* root = engine::GameObject::Find(first);
  return root && first.size() < path.size() ? root->FindChild(path.substr(first.size() + 1)) : root;
}
inline bool Shown(const std::string& path) {
  engine::GameObject* g = Find(path);
  return g && g->activeInHierarchy();
}
// Taps the widget as a player would (false when it is missing or covered).
inline bool Tap(engine::Engine& e, const std::string& path) {
  engine::GameObject* g = Find(path);
  return g && engine::TapWidget(e, *g);
}

}  // namespace scenepath
