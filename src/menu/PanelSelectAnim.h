#pragma once
// The map selection panel's entrance: the opening "show" plays every time the panel is enabled,
// so reopening the list replays it, and when it is done (disableAnim, called by the animation)
// the menu's coin display comes back.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class PanelSelectAnim : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

  PanelSelectAnim();
  void OnEnable() override;
  void show();
  void disableAnim();
};

}  // namespace game
