#pragma once
// The full-screen fade played before a scene change. Its animator stays off while idle; the
// fade's own object is shown whenever it plays.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class FadeScript : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;  // triggers "show" and "hide"

  FadeScript();
  void showFade();
  void hideFade();
  void DisableAnim();  // for the end of either animation
};

}  // namespace game
