#pragma once
// The light burst behind the reward pop-up, driven by its animator's "Running" parameter (fired
// as a trigger to start, set as a bool to stop).
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class RewardBurstAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> BurstAnimator;  // taken from its own object when left empty

  RewardBurstAnimation();
  void Start() override;
  void ShowStartAnimation();
  void HideStartAnimation();
};

}  // namespace game
