#pragma once
// What the four bounce-pad relays share: the pad's animator and its two triggers. The dummy
// looks each relay up by its own class (one pad of each kind per map), so the kinds are four
// separate classes built on this one.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class PaddingRelay : public engine::Component {
 public:
  engine::Ref<engine::Animator> PaddingAnimator;

  PaddingRelay();
  void PaddingOnAnimation();   // fires "PaddingOn": the dummy landed on the pad
  void PaddingOnAnimation1();  // fires "PaddingOff": 0.2 s later
};

}  // namespace game
