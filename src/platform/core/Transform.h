#pragma once
// Position, rotation about z (degrees, counter-clockwise) and scale of a GameObject, local to its
// parent. World values compose through the parent chain; setting a world value solves for the
// local one. Every change bumps a version so physics can tell a moved object from one it moved.
#include <cstdint>
#include <string_view>
#include <span>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; Touch(); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; Touch(); }

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;  // world, degrees
  void setRotation(float worldDegrees);
  Vec3 lossyScale() const;
  // Position and rotation in one go (what physics writes back after a step).
  void SetWorldPose(Vec2 position, float rotationDegrees);
  // The same as one of many changes that share the stamp `pass` (from NewPass()): physics writes
  // every body back under one stamp, so what an earlier write in the pass stamped (the subtree
  // of a body below another, the ancestors they share) is not stamped again. Parents first.
  void SetWorldPose(Vec2 position, float rotationDegrees, uint64_t pass);
  static uint64_t NewPass();

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const { return local.Rotated(rotation()); }
  Vec2 InverseTransformDirection(Vec2 world) const { return world.Rotated(-rotation()); }
  Vec2 right() const { return TransformDirection({1, 0}); }
  Vec2 up() const { return TransformDirection({0, 1}); }
  void Translate(Vec2 worldDelta) { setPosition(position() + Vec3(worldDelta)); }
  void Rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

  // Increases on every change of this transform or of any ancestor. A change stamps the
  // transform and its descendants at once, so reading it is free (physics reads it for every
  // body and collider on every step and query).
  uint64_t worldVersion() const { return worldVersion_; }
  // The stamp of the latest change of any transform: unchanged means nothing moved since.
  static uint64_t latestVersion();
  // Physics reads this transform (a body or a collider is on its object). Changes of it or of
  // an ancestor are counted in physicsChanges(), so physics can tell that nothing it reads moved
  // without walking its bodies, however much the camera and the widgets move.
  void setReadByPhysics();
  static uint64_t physicsChanges() { return physicsChanges_; }
  // Increases on every change of this transform or of any descendant, and when a descendant is
  // added, removed, activated or deactivated or its components change: what a widget tree's
  // layout and hit testing depend on, read at its root.
  uint64_t subtreeVersion() const { return subtreeVersion_; }
  // Something under this object changed that is not a transform (activation, components).
  void MarkSubtreeChanged();
  // Moves with every MarkSubtreeChanged anywhere (and so with every change of parent):
  // unchanged, no object was activated, deactivated, reparented, made or destroyed, and no
  // component was added, enabled or disabled.
  static uint64_t structureChanges() { return structureChanges_; }

  // The transforms whose own pose or parent changed since the last ClearTouched(), each once,
  // in the order of their first change; null where one was destroyed since. A reader of the
  // whole scene looks at these after a frame rather than at every transform (a moved parent
  // moves its descendants too: worldVersion tells them). touchedEpoch() moves with every
  // ClearTouched(), so a reader that cleared the list last knows that nobody else did since.
  static std::span<Transform* const> touched() { return {touched_, touchedCount_}; }
  static uint64_t touchedEpoch() { return touchedEpoch_; }
  static void ClearTouched();

 private:
  friend class GameObject;  // a new parent moves the object in the world: Touch
  void Touch();
  // Puts it on the touched list, once an epoch: a check for a body physics writes back every step.
  void List() {
    if (listedIn_ == touchedEpoch_) return;
    if (touchedCount_ == touchedCapacity_) [[unlikely]]
      GrowTouched();
    listedIn_ = touchedEpoch_;
    listIndex_ = touchedCount_;
    touched_[touchedCount_++] = this;
  }
  static void GrowTouched();
  void Stamp(uint64_t version);
  void StampAncestors(uint64_t version);
  void MarkReadByPhysics();
  void PlaceInWorld(Vec2 position, float rotationDegrees);
  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint64_t worldVersion_ = 0;
  uint64_t subtreeVersion_ = 0;
  bool readByPhysicsBelow_ = false;  // here or in a descendant (kept when that goes)
  uint32_t listIndex_ = 0;  // where on the touched list, when listed in this epoch
  uint64_t listedIn_ = 0;
  // A bare array, never freed: transforms that outlive the statics at exit still take
  // themselves off it.
  static inline Transform** touched_ = nullptr;
  static inline uint32_t touchedCount_ = 0, touchedCapacity_ = 0, touchedHoles_ = 0;
  static inline uint64_t touchedEpoch_ = 1;
  static inline uint64_t physicsChanges_ = 0;
  static inline uint64_t structureChanges_ = 0;
};

}  // namespace engine
