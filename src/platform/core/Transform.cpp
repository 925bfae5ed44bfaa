/*
 * Composes poses through the chain of parents and records what changed. A setter writes local
 * values and calls Touch, which takes a new number from one shared clock, lists the transform as
 * touched, and stamps worldVersion_ down the subtree and subtreeVersion_ up the ancestors. World
 * values are not cached: each read walks the parents again. The clock, the touched list and the
 * counters are shared by all transforms and have no locking.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {
namespace {
uint64_t g_transformClock = 0;  // shared so versions of different transforms are comparable
// A scale of zero has no inverse; 0 instead sends every point to local 0 on that axis rather than
// to infinity.
float SafeInverse(float s) { return std::fabs(s) > 1e-12f ? 1.0f / s : 0.0f; }
}  // namespace

Transform::~Transform() {
  // Listed in an earlier epoch, or never, it owns no slot now: that index may belong to another
  // transform.
  if (listedIn_ != touchedEpoch_) return;
  touched_[listIndex_] = nullptr;
  ++touchedHoles_;
}

void Transform::GrowTouched() {
  // Nobody reads and clears the list: the holes of destroyed transforms go before it grows.
  if (touchedHoles_ > 64 && touchedHoles_ * 2 > touchedCount_) {
    uint32_t kept = 0;
    for (uint32_t i = 0; i < touchedCount_; ++i)
      if (Transform* t = touched_[i]) {
        // The destructor finds its slot through listIndex_, so an entry that moves must learn its
        // new place.
        t->listIndex_ = kept;
        touched_[kept++] = t;
      }
    touchedCount_ = kept;
    touchedHoles_ = 0;
    if (touchedCount_ < touchedCapacity_) return;
  }
  const uint32_t capacity = std::max<uint32_t>(64, 2 * touchedCapacity_);
  auto** grown = new Transform*[capacity];
  std::copy(touched_, touched_ + touchedCount_, grown);
  delete[] touched_;
  touched_ = grown;
  touchedCapacity_ = capacity;
}

void Transform::ClearTouched() {
  touchedCount_ = 0;
  touchedHoles_ = 0;
  // A new epoch makes every listedIn_ stale at once, without visiting the transforms. The array
  // keeps its capacity for the next round.
  ++touchedEpoch_;
}

void Transform::Touch() {
  const uint64_t v = ++g_transformClock;
  List();
  Stamp(v);
  StampAncestors(v);
  if (readByPhysicsBelow_) {
    ++physicsChanges_;
    MarkReadByPhysics();  // new ancestors, after a change of parent
  }
}

void Transform::MarkSubtreeChanged() {
  ++structureChanges_;
  // Only ancestors are stamped: no pose changed, so worldVersion_ stays as it is here and below.
  StampAncestors(++g_transformClock);
}

void Transform::StampAncestors(uint64_t version) {
  for (Transform* t = this; t; t = t->parent()) t->subtreeVersion_ = version;
}

void Transform::setReadByPhysics() {
  readByPhysicsBelow_ = true;
  MarkReadByPhysics();
}

// Up to the first ancestor that knows already (so do all above it).
void Transform::MarkReadByPhysics() {
  for (Transform* t = parent(); t && !t->readByPhysicsBelow_; t = t->parent()) t->readByPhysicsBelow_ = true;
}

void Transform::Stamp(uint64_t version) {
  worldVersion_ = version;
  for (const auto& child : owner_.children()) child->transform().Stamp(version);
}

uint64_t Transform::latestVersion() { return g_transformClock; }

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& c = owner_.children();
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return &c[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* g = owner_.FindChild(path);
  return g ? &g->transform() : nullptr;
}

// Scale comes first, then rotation, then the offset. With scale 2, rotation 90 and position (5,
// 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
  p = p.Rotated(localRotation_) + localPosition_.xy();
  const Transform* par = parent();
  return par ? par->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const Transform* par = parent();
  // The outermost parent is undone first; then this transform's own steps are undone in reverse
  // order.
  Vec2 q = par ? par->InverseTransformPoint(world) : world;
  q = (q - localPosition_.xy()).Rotated(-localRotation_);
  return {q.x * SafeInverse(localScale_.x), q.y * SafeInverse(localScale_.y)};
}

Vec3 Transform::position() const {
  const Transform* par = parent();
  if (!par) return localPosition_;
  Vec2 w = par->TransformPoint(localPosition_.xy());
  return {w.x, w.y, par->position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 world) {
  const Transform* par = parent();
  if (!par) {
    setLocalPosition(world);
    return;
  }
  Vec2 l = par->InverseTransformPoint(world.xy());
  setLocalPosition({l.x, l.y, world.z - par->position().z});
}

float Transform::rotation() const {
  float r = localRotation_;
  // Angles are added without wrapping: 350 under a parent at 20 reads 370.
  for (const Transform* p = parent(); p; p = p->parent()) r += p->localRotation_;
  return r;
}

void Transform::setRotation(float worldDegrees) {
  const Transform* par = parent();
  setLocalRotation(par ? worldDegrees - par->rotation() : worldDegrees);
}

void Transform::SetWorldPose(Vec2 position, float rotationDegrees) {
  PlaceInWorld(position, rotationDegrees);
  Touch();
}

uint64_t Transform::NewPass() { return ++g_transformClock; }

void Transform::SetWorldPose(Vec2 position, float rotationDegrees, uint64_t pass) {
  PlaceInWorld(position, rotationDegrees);
  List();
  // A subtree with the pass's stamp was stamped whole, and so was the path above it.
  if (worldVersion_ != pass) Stamp(pass);
  for (Transform* t = this; t && t->subtreeVersion_ != pass; t = t->parent()) t->subtreeVersion_ = pass;
  if (readByPhysicsBelow_) ++physicsChanges_;
}

void Transform::PlaceInWorld(Vec2 position, float rotationDegrees) {
  const Transform* par = parent();
  if (!par) {
    localPosition_ = {position.x, position.y, localPosition_.z};
    localRotation_ = rotationDegrees;
  } else {
    // Solved against the parent's pose as it is now. A parent written afterwards would carry this
    // one off its target, which is why a pass goes parents first.
    Vec2 l = par->InverseTransformPoint(position);
    localPosition_ = {l.x, l.y, localPosition_.z};
    localRotation_ = rotationDegrees - par->rotation();
  }
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent(); p; p = p->parent()) {
    // A product per axis that leaves rotation out: (3, 1) under a parent of (2, 4) gives (6, 4).
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
    s.z *= p->localScale_.z;
  }
  return s;
}

}  // namespace engine
