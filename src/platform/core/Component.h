#pragma once
// Base class of every behaviour. The engine calls the hooks at fixed moments of the frame:
// Awake when created (or first activated), OnEnable/OnDisable when it becomes active and
// enabled or stops being so, Start before its first Update (for a scene: after every component
// of the scene ran Awake), Update/LateUpdate every frame, FixedUpdate every physics step, and the
// collision and trigger hooks after each physics step.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Whether its class overrides a trigger hook (known from the type it was added as).
  bool listensToTriggers() const { return listensToTriggers_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Timed sequences: run to their first wait at once, then resume on the frame loop. They die
  // with this component and stop when its object is deactivated.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Operations callable by name: Invoke, animation events and buttons wired in data.
  void RegisterOperation(std::string name, std::function<void()> op);
  bool CallOperation(std::string_view name);
  bool HasOperation(std::string_view name) const;
  void Invoke(std::string_view name, float seconds);
  void InvokeRepeating(std::string_view name, float seconds, float repeatRate);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { hooks_ &= ~kUpdate; }
  virtual void LateUpdate() { hooks_ &= ~kLateUpdate; }
  virtual void FixedUpdate() { hooks_ &= ~kFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) { ForgetStayHook(kCollisionStay); }
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) { ForgetStayHook(kTriggerStay); }
  virtual void OnTriggerExit2D(Collider2D&) {}

 protected:
  // Rises whenever the set of stay listeners may have changed (a component added or gone, an
  // empty stay hook found, a collider moved onto another body): contacts cache who hears them.
  static uint64_t stayListenerChanges() { return stayListenerChanges_; }
  static void NoteStayListenersChanged() { ++stayListenerChanges_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class ContactTracker;  // gathers stay contacts only for objects that listen
  enum : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kCollisionStay = 8, kTriggerStay = 16 };
  static constexpr uint8_t kFrameHooks = kUpdate | kLateUpdate | kFixedUpdate;
  void ForgetStayHook(uint8_t bit) {
    if (!(hooks_ & bit)) return;
    hooks_ &= ~bit;
    ++stayListenerChanges_;
  }
  static inline uint64_t stayListenerChanges_ = 0;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  // Cleared by the empty base hooks: a component that never overrode one is not called again.
  uint8_t hooks_ = kUpdate | kLateUpdate | kFixedUpdate | kCollisionStay | kTriggerStay;
  // Whether its class overrides a trigger hook (set by AddComponent): trigger areas are only
  // tracked against objects that have such a component (see Collider2D::triggerHeard).
  bool listensToTriggers_ = true;
  int executionOrder_ = 0;
  uint64_t sequence_ = 0;  // creation order, the tie-break everywhere
  std::unordered_map<std::string, std::function<void()>> operations_;
};

}  // namespace engine

#include "platform/core/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
