/*
 * Keeps the object tree: a parent owns its children, a scene owns its roots, and the back pointers
 * are plain. Only a root carries a scene pointer, so a child finds its scene by walking up.
 * Whether an object is active in the hierarchy is cached, and SetActive and SetParent both bring
 * it up to date through RefreshActive, which then tells the engine. Changes to the tree also mark
 * the transforms concerned.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}
GameObject::~GameObject() {
  // Components go first, while the children they may point at still exist.
  components_.clear();
  children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  if (parent) {
    auto* g = new GameObject(std::move(name), nullptr);
    g->parent_ = parent;
    g->transform_.worldVersion_ = parent->transform_.worldVersion_;
    g->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.emplace_back(g);
    parent->transform_.MarkSubtreeChanged();
    return g;
  }
  Scene& scene = Engine::Current().activeScene();
  auto* g = new GameObject(std::move(name), &scene);
  scene.roots_.emplace_back(g);
  return g;
}

// Only the first part of the path may match at any depth; the rest must follow child by child. For
// "A/B", an active A without an active B is passed over and the search goes on to the next A. The
// visit cannot stop early, so once something is found the remaining calls return at once.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
  GameObject* found = nullptr;
  Engine::Current().ForEachObject([&](GameObject* g) {
    if (found || !g->activeInHierarchy() || g->destroyPending() || g->name_ != first) return;
    if (first.size() == nameOrPath.size()) {
      found = g;
    } else if (GameObject* rest = g->FindChild(nameOrPath.substr(first.size() + 1));
               rest && rest->activeInHierarchy()) {
      found = rest;
    }
  });
  return found;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

// Takes the first child of each name and never goes back to try a later one with the same name.
// Inactive children match too, and an empty path gives null, not this object.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* g = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : g->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    g = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return g == this ? nullptr : const_cast<GameObject*>(g);
}

GameObject* GameObject::FindInDescendants(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (GameObject* deeper = c->FindInDescendants(name)) return deeper;
  }
  return nullptr;
}

// The owner is set and the component stored before the engine hears of it, so whatever the engine
// does with it can already reach its object.
void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  ++Component::stayListenerChanges_;
  components_.push_back(std::move(c));
  transform_.MarkSubtreeChanged();
  Engine::Current().ComponentAttached(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  transform_.MarkSubtreeChanged();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  // Flags first for the whole subtree, hooks after, so hooks see a consistent hierarchy. The
  // hooks run parent first, then children in order (depth first), as the tree reads.
  std::vector<GameObject*> changed;
  auto collect = [&](auto& self, GameObject* g) -> void {
    changed.push_back(g);
    for (const auto& ch : g->children_) {
      bool childNow = now && ch->activeSelf_;
      // A child whose state stays the same is not entered, since nothing below it can change
      // either: under a parent being switched on, a child switched off itself keeps its whole
      // subtree inactive.
      if (childNow != ch->activeInHierarchy_) {
        ch->activeInHierarchy_ = childNow;
        self(self, ch.get());
      }
    }
  };
  activeInHierarchy_ = now;
  collect(collect, this);
  Engine& e = Engine::Current();
  for (GameObject* g : changed) e.ObjectActivationChanged(g);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose has to be read while the old parent is still linked.
  Vec3 pos = transform_.position();
  float rot = transform_.rotation();
  Vec3 scale = transform_.lossyScale();

  std::unique_ptr<GameObject> self;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      // Ownership moves out before the erase; otherwise erasing the entry would delete this
      // object.
      self = std::move(*it);
      list.erase(it);
    }
  };
  if (parent_) {
    parent_->transform_.MarkSubtreeChanged();
    take(parent_->children_);
  } else if (scene_) {
    take(scene_->roots_);
  }
  if (!self) return;
  // Read before parent_ changes, because a child reaches its scene through its old ancestors.
  Scene* oldScene = scene();
  parent_ = newParent;
  if (newParent) {
    scene_ = nullptr;
    newParent->children_.push_back(std::move(self));
  } else {
    scene_ = oldScene ? oldScene : &Engine::Current().activeScene();
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    // World scale is divided by the new parent's: 6 under a parent scaled 2 becomes a local 3. An
    // axis where the parent is practically zero keeps the world value, avoiding a division by
    // zero.
    Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  transform_.MarkSubtreeChanged();  // a new place in the tree, whatever the pose
  transform_.Touch();
  // Comes last because it can notify the engine, which should find the object fully linked in its
  // new place.
  RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

bool GameObject::SendMessage(std::string_view operation) {
  bool any = false;
  // Works on a copy of the list, as an operation may attach components and so reallocate
  // components_.
  std::vector<Component*> comps;
  for (auto& c : components_) comps.push_back(c.get());
  // The call stands left of the ||, so later components are still asked after one has answered.
  for (Component* c : comps) any = c->CallOperation(operation) || any;
  return any;
}

}  // namespace engine
