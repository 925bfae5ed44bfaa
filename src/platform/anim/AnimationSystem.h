#pragma once
// Advances every active, enabled Animator once a frame, after LateUpdate: on the frame's scaled
// time, or on unscaled time (capped like scaled time) for controllers that ask for it. Add it to
// the engine before animators are enabled: engine.AddSystem<AnimationSystem>().
#include <cstddef>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Animator;

class AnimationSystem : public EngineSystem {
 public:
  static constexpr int kOrder = 100;  // before particles and camera follow, which read poses
  int order() const override { return kOrder; }
  void AfterLateUpdate(float dt) override;

  void Register(Animator* a);
  void Unregister(Animator* a);
  size_t animatorCount() const;

 private:
  std::vector<Animator*> animators_;  // unregistered slots are null until the loop ends
  bool iterating_ = false;
};

}  // namespace engine
