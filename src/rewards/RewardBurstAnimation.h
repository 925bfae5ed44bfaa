#pragma once
// The light burst behind the reward pop-up: its animator's "Running" parameter starts the rays
// turning and stops them. The animator is taken from the burst's own object when the scene
// starts if none was set.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class RewardBurstAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> BurstAnimator;

  RewardBurstAnimation();
  void Start() override;

  void ShowStartAnimation();  // rebind, then trigger "Running"
  void HideStartAnimation();  // rebind, then the bool "Running" off
};

}  // namespace game
