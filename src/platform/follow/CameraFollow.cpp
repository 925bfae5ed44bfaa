/*
 * Keeps a list of weighted targets and steers the component's own transform towards their blended
 * position. Adding or removing a target only sets its weight, fade rate and direction; Step then
 * advances the weights, drops finished targets, asks Focus for a point and damps towards it, so
 * fades progress only while Step is called. The damping velocity, the last focus and the steadied
 * focus velocity carry over from one step to the next.
 */
#include "platform/follow/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/follow/CameraFollowSystem.h"

namespace engine {

CameraFollow::~CameraFollow() {
  if (!registered_) return;
  // The engine may already be gone when the component is destroyed, so this asks for one that can
  // be null.
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->GetSystem<CameraFollowSystem>()) sys->Unregister(this);
}

void CameraFollow::OnEnable() {
  velocity_ = {};
  // Without a last focus, the first step after enabling cannot mistake movement made while
  // disabled for focus speed.
  hasLastFocus_ = false;
  if (auto* sys = Engine::Current().GetSystem<CameraFollowSystem>()) {
    sys->Register(this);
    registered_ = true;
  } else {
    Debug::Log("CameraFollow \"" + gameObject().name() + "\": the engine has no CameraFollowSystem; it will not follow");
  }
}

void CameraFollow::OnDisable() {
  if (!registered_) return;
  if (auto* sys = Engine::Current().GetSystem<CameraFollowSystem>()) sys->Unregister(this);
  registered_ = false;
}

// ---- targets --------------------------------------------------------------------------------

CameraFollow::Target* CameraFollow::Find(const Transform& t) {
  for (auto& x : targets_)
    if (x.object.get() == &t.gameObject()) return &x;
  return nullptr;
}

const CameraFollow::Target* CameraFollow::Find(const Transform& t) const {
  for (const auto& x : targets_)
    if (x.object.get() == &t.gameObject()) return &x;
  return nullptr;
}

void CameraFollow::StartBlend(Target& t, float to, float blendTime) {
  t.removing = to <= 0;
  if (blendTime <= 0) {
    t.weight = to;
    t.blendRate = 0;
  } else {
    t.blendRate = 1.0f / blendTime;  // a full 0..1 fade takes blendTime
  }
}

void CameraFollow::AddTarget(Transform& target, float horizontalInfluence, float verticalInfluence,
                             float blendTime, Vec2 targetOffset) {
  // Adding a listed target again updates its influences and offset and blends on from its present
  // weight, which also calls back one that is fading out.
  Target* t = Find(target);
  if (!t) {
    targets_.push_back(Target{&target.gameObject(), 1, 1, {}, 0, 0, false});
    t = &targets_.back();
  }
  t->horizontal = std::max(0.0f, horizontalInfluence);
  t->vertical = std::max(0.0f, verticalInfluence);
  t->offset = targetOffset;
  StartBlend(*t, 1, blendTime);
}

void CameraFollow::RemoveTarget(Transform& target, float blendTime) {
  if (Target* t = Find(target)) StartBlend(*t, 0, blendTime);
  // This erases only targets already at weight 0, such as one removed without a blend; others stay
  // listed until Step has faded them.
  std::erase_if(targets_, [](const Target& t) { return t.removing && t.weight <= 0; });
}

void CameraFollow::RemoveAllTargets(float blendTime) {
  for (auto& t : targets_) StartBlend(t, 0, blendTime);
  std::erase_if(targets_, [](const Target& t) { return t.removing && t.weight <= 0; });
}

bool CameraFollow::HasTarget(const Transform& target) const {
  const Target* t = Find(target);
  return t && !t->removing;
}

int CameraFollow::targetCount() const {
  return static_cast<int>(std::count_if(targets_.begin(), targets_.end(),
                                        [](const Target& t) { return !t.removing && t.object; }));
}

// ---- following ------------------------------------------------------------------------------

Vec2 CameraFollow::Focus(Vec2 from, bool fullWeight) const {
  float wx = 0, wy = 0, sx = 0, sy = 0, total = 0;
  for (const auto& t : targets_) {
    GameObject* g = t.object.get();
    if (!g || t.weight <= 0) continue;
    Vec2 p = g->transform().position().xy() + t.offset;
    wx += t.weight * t.horizontal;
    wy += t.weight * t.vertical;
    sx += t.weight * t.horizontal * p.x;
    sy += t.weight * t.vertical * p.y;
    total += t.weight;
  }
  // Influence steers each axis separately, while the plain weights alone decide the strength. One
  // target at x 8 with weight 0.25, seen from x 0, averages to 8, gets strength 0.25 and puts the
  // focus at 2.
  Vec2 average{wx > 0 ? sx / wx : from.x, wy > 0 ? sy / wy : from.y};
  float strength = fullWeight ? 1.0f : std::min(1.0f, total);
  return from + (average - from) * strength;
}

void CameraFollow::Step(float dt) {
  dt = std::max(0.0f, dt);
  for (auto& t : targets_)
    if (t.blendRate > 0) t.weight = Mathf::MoveTowards(t.weight, t.removing ? 0.0f : 1.0f, t.blendRate * dt);
  // Must follow the fade above, so that a target reaching 0 in this step no longer counts as
  // present below.
  std::erase_if(targets_, [](const Target& t) { return !t.object || (t.removing && t.weight <= 0); });

  Transform& me = transform();
  Vec3 at = me.position();
  if (targets_.empty()) {
    velocity_ = {};
    hasLastFocus_ = false;
    goal_ = at.xy();
    return;
  }
  // The offset is taken off here and put back in goal_, so missing weight pulls the goal towards
  // the camera's real position and not one offset away.
  Vec2 focus = Focus(at.xy() - offset, false);
  Vec2 lead{};
  if (lookAheadTime > 0 && dt > 0) {
    if (hasLastFocus_) {
      Vec2 v = (focus - lastFocus_) / dt;
      focusVelocity_ = Vec2::Lerp(focusVelocity_, v, std::min(1.0f, dt * 5.0f));  // steadied over ~0.2 s
    }
    lead = focusVelocity_ * lookAheadTime;
    if (lead.magnitude() > maxLookAhead) lead = lead.normalized() * maxLookAhead;
  }
  lastFocus_ = focus;
  hasLastFocus_ = true;
  goal_ = focus + offset + lead;

  auto follow = [dt](float current, float goal, float& velocity, float smoothTime) {
    if (smoothTime <= 0) {
      velocity = 0;
      return goal;
    }
    return Mathf::SmoothDamp(current, goal, velocity, smoothTime, dt);
  };
  float x = followHorizontal ? follow(at.x, goal_.x, velocity_.x, horizontalSmoothTime) : at.x;
  float y = followVertical ? follow(at.y, goal_.y, velocity_.y, verticalSmoothTime) : at.y;
  if (x != at.x || y != at.y) me.setPosition({x, y, at.z});
}

void CameraFollow::CenterOnTargets() {
  Transform& me = transform();
  Vec3 at = me.position();
  if (targets_.empty()) return;
  // Full weight ignores unfinished fades, though a target still at weight 0 is skipped by Focus.
  // Look-ahead is left out.
  goal_ = Focus(at.xy() - offset, true) + offset;
  velocity_ = {};
  me.setPosition({followHorizontal ? goal_.x : at.x, followVertical ? goal_.y : at.y, at.z});
}

}  // namespace engine
