#pragma once
// A small coin label, "+ " and an amount, popped in by its panel animation. Any part that grants
// coins may show it; the game flow itself does not.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class PanelAnimator;

class EffectAddCoin : public engine::Component {
 public:
  // The first live instance; a second one does not replace it.
  static engine::Ref<EffectAddCoin> Instance;

  engine::Ref<PanelAnimator> anim;
  engine::Ref<engine::Text> textCoin;

  void Awake() override;
  void showCoin(int coin);
};

}  // namespace game
