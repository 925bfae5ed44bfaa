#pragma once
// Steps every active, enabled ParticleSystem once a frame, after the animators (so emitters
// follow the poses animators wrote): scaled time, or unscaled time (capped like scaled time) for
// systems that ask for it. Add it to the engine before effects are enabled:
// engine.AddSystem<ParticleUpdateSystem>().
#include <cstddef>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class ParticleSystem;

class ParticleUpdateSystem : public EngineSystem {
 public:
  static constexpr int kOrder = 200;
  int order() const override { return kOrder; }
  void AfterLateUpdate(float dt) override;

  void Register(ParticleSystem* p);
  void Unregister(ParticleSystem* p);
  // Live particles of every registered system (for budgets and benchmarks).
  size_t liveParticleCount() const;
  // The steps this frame's systems took: scaled, and unscaled (for those on unscaled time).
  float scaledStep() const { return scaledStep_; }
  float unscaledStep() const { return unscaledStep_; }
  // How many of them hold particles after this frame's step.
  int liveEffects() const { return liveEffects_; }

 private:
  std::vector<ParticleSystem*> systems_;  // unregistered slots are null until the loop ends
  bool iterating_ = false;
  float scaledStep_ = 0, unscaledStep_ = 0;
  int liveEffects_ = 0;
};

}  // namespace engine
