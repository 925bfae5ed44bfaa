/*
 * Holds raw pointers to the enabled animators and advances them in the order they registered.
 * Animators add themselves in OnEnable and leave in OnDisable or their destructor, so the list
 * owns nothing.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace engine {

void AnimationSystem::AfterLateUpdate(float dt) {
  const TimeState& t = Time::state();
  // With a maximum of 0.1 s, a stall of 5 s moves an unscaled animator on by 0.1 s only.
  float unscaled = std::min(t.unscaledDeltaTime, t.maximumDeltaTime);
  iterating_ = true;
  // Events may enable animators (appended, they run this frame) or disable them (nulled).
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (a && a->isActiveAndEnabled()) a->Advance(a->usesUnscaledTime() ? unscaled : dt);
  }
  iterating_ = false;
  std::erase(animators_, nullptr);
}

void AnimationSystem::Register(Animator* a) {
  if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

void AnimationSystem::Unregister(Animator* a) {
  auto it = std::find(animators_.begin(), animators_.end(), a);
  if (it == animators_.end()) return;
  // Erasing here would shift the later entries down and make the running loop skip one, so the
  // slot is cleared and AfterLateUpdate removes it afterwards.
  if (iterating_) {
    *it = nullptr;
  } else {
    animators_.erase(it);
  }
}

size_t AnimationSystem::animatorCount() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace engine
