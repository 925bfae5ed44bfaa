/*
 * Places the camera straight at the target's x plus the offset on start, then eases towards that
 * moving goal after each frame's updates; y is pinned to offset.y and z is left alone.
 */
#include "content/demo/DemoCameraTrack.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace game::demo {

void DemoCameraTrack::Start() {
  if (!target) return;
  engine::Vec3 p = transform().position();
  transform().setPosition({target->transform().position().x + offset.x, offset.y, p.z});
}

void DemoCameraTrack::LateUpdate() {
  if (!target) return;
  engine::Vec3 p = transform().position();
  float goal = target->transform().position().x + offset.x;
  // velocityX_ carries the damping speed from frame to frame.
  float x = engine::Mathf::SmoothDamp(p.x, goal, velocityX_, smoothTime, engine::Time::deltaTime());
  transform().setPosition({x, offset.y, p.z});
}

}  // namespace game::demo
