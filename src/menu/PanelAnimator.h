#pragma once
// A panel driven by its animator's triggers "start", "show" and "hide". The animator stays
// switched off while idle; each operation switches it on to play. The "start" opening plays once
// when the scene starts, from the default pose.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class PanelAnimator : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

  PanelAnimator();
  void Start() override;

  void showStart();
  void show();
  void hide();
  void disableGO();        // for the end of a hide animation
  void disableAnimator();  // for the end of any animation
};

}  // namespace game
