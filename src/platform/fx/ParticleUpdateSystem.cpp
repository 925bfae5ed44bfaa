/*
 * Steps the registered particle systems once per call and counts how many still hold particles.
 * Unregistering during the loop only empties a slot, so indexes stay valid, and the empty slots
 * are removed afterwards.
 */
#include "platform/fx/ParticleUpdateSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"

namespace engine {

void ParticleUpdateSystem::AfterLateUpdate(float dt) {
  const TimeState& t = Time::state();
  // Unscaled time gets the cap too, so a long stall does not reach the effects as one huge step.
  float unscaled = std::min(t.unscaledDeltaTime, t.maximumDeltaTime);
  scaledStep_ = dt;
  unscaledStep_ = unscaled;
  iterating_ = true;
  liveEffects_ = 0;
  for (size_t i = 0; i < systems_.size(); ++i) {
    ParticleSystem* p = systems_[i];
    if (p && p->isActiveAndEnabled()) {
      p->Step(p->useUnscaledTime ? unscaled : dt);
      // Counted after the step, so an effect whose last particle has just died is left out.
      liveEffects_ += p->particles().empty() ? 0 : 1;
    }
  }
  iterating_ = false;
  std::erase(systems_, nullptr);
}

void ParticleUpdateSystem::Register(ParticleSystem* p) {
  if (std::find(systems_.begin(), systems_.end(), p) == systems_.end()) systems_.push_back(p);
}

void ParticleUpdateSystem::Unregister(ParticleSystem* p) {
  auto it = std::find(systems_.begin(), systems_.end(), p);
  if (it == systems_.end()) return;
  if (iterating_) {
    *it = nullptr;
  } else {
    systems_.erase(it);
  }
}

// Disabled slots are skipped as null, which also allows a call while the loop above is running.
size_t ParticleUpdateSystem::liveParticleCount() const {
  size_t n = 0;
  for (const ParticleSystem* p : systems_)
    if (p) n += p->particles().size();
  return n;
}

}  // namespace engine
