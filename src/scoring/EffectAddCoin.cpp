/*
 * Writes the amount into the label, then starts the panel animation; either one is skipped when
 * not set.
 */
#include "scoring/EffectAddCoin.h"

#include "menu/PanelAnimator.h"
#include "platform/core/GameObject.h"
#include "scoring/NumberText.h"

namespace game {

engine::Ref<EffectAddCoin> EffectAddCoin::Instance;

void EffectAddCoin::Awake() {
  if (!Instance) Instance = this;
}

void EffectAddCoin::showCoin(int coin) {
  if (textCoin) textCoin->setText("+ " + NumberText::Integer(coin));
  if (!anim) return;
  // Activated first, so the animation starts on an active object.
  anim->gameObject().SetActive(true);
  anim->show();
}

}  // namespace game
