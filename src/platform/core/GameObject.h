#pragma once
// A named node of the scene tree with a tag, a layer, an active flag, a Transform and components.
// Objects are owned by their parent, or by their scene when they are roots.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
 public:
  // Creates an object in the active scene (or under parent). Components added while a scene or
  // template is being built wake up together when the build ends; otherwise at once.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // The first active object with this name, or a path "root/child/grandchild".
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) {
    if (l != layer_) ++layerChanges_;
    layer_ = l;
  }
  // Counts layer changes of every object: physics refilters only when it moved.
  static uint64_t layerChanges() { return layerChanges_; }

  // Drawn only: its transform follows the window (a backdrop fitted to the view), not the game,
  // so a replay's world hash leaves it and what it holds out.
  bool presentation() const { return presentation_; }
  void setPresentation(bool p) { presentation_ = p; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  GameObject* FindChild(std::string_view nameOrPath) const;
  GameObject* FindInDescendants(std::string_view name) const;
  Scene* scene() const;
  GameObject* root();

  template <class T, class... Args> T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation registered under this name on every component of this object.
  bool SendMessage(std::string_view operation);

 private:
  friend class Engine;
  friend class Scene;
  GameObject(std::string name, Scene* scene);
  void AttachComponent(std::unique_ptr<Component> c);
  void RefreshActive(bool parentActive);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool presentation_ = false;
  bool activeInHierarchy_ = true;
  Scene* scene_ = nullptr;  // the scene of a root; children ask their root
  GameObject* parent_ = nullptr;
  Transform transform_{*this};
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  static inline uint64_t layerChanges_ = 0;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const auto& ch : children_) ch->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
#include "platform/core/Component.h"  // completes the templates above
