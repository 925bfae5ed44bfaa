/*
 * Steps the registered followers in order of registration, each with scaled or unscaled time.
 * Entries are plain pointers, so a follower has to unregister before it dies.
 */
#include "platform/follow/CameraFollowSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/follow/CameraFollow.h"

namespace engine {

void CameraFollowSystem::AfterLateUpdate(float dt) {
  const TimeState& t = Time::state();
  float unscaled = std::min(t.unscaledDeltaTime, t.maximumDeltaTime);
  iterating_ = true;
  // Indexing and rereading the size keep the loop valid if a step registers another follower,
  // which then runs this frame.
  for (size_t i = 0; i < follows_.size(); ++i) {
    CameraFollow* c = follows_[i];
    if (c && c->isActiveAndEnabled()) c->Step(c->useUnscaledTime ? unscaled : dt);
  }
  iterating_ = false;
  std::erase(follows_, nullptr);
}

void CameraFollowSystem::Register(CameraFollow* c) {
  if (std::find(follows_.begin(), follows_.end(), c) == follows_.end()) follows_.push_back(c);
}

void CameraFollowSystem::Unregister(CameraFollow* c) {
  auto it = std::find(follows_.begin(), follows_.end(), c);
  if (it == follows_.end()) return;
  if (iterating_) {
    *it = nullptr;
  } else {
    follows_.erase(it);
  }
}

}  // namespace engine
