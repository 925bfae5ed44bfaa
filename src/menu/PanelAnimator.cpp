/*
 * Plays a panel's opening, show and hide animations by enabling its animator and firing a trigger,
 * with each step also callable by its registered name.
 */
#include "menu/PanelAnimator.h"

#include "platform/core/GameObject.h"

namespace game {

PanelAnimator::PanelAnimator() {
  RegisterOperation("showStart", [this] { showStart(); });
  RegisterOperation("show", [this] { show(); });
  RegisterOperation("hide", [this] { hide(); });
  RegisterOperation("disableGO", [this] { disableGO(); });
  RegisterOperation("disableAnimator", [this] { disableAnimator(); });
}

void PanelAnimator::Start() { showStart(); }

void PanelAnimator::showStart() {
  if (!anim) return;
  anim->setEnabled(true);
  // Rebinding before the trigger makes the opening start from the default pose.
  anim->Rebind();
  anim->SetTrigger("start");
}

void PanelAnimator::show() {
  if (!anim) return;
  anim->setEnabled(true);
  // No rebind here, unlike showStart and hide, so the animator goes on from its current state.
  anim->SetTrigger("show");
}

void PanelAnimator::hide() {
  if (!anim) return;
  anim->setEnabled(true);
  anim->Rebind();
  anim->SetTrigger("hide");
}

void PanelAnimator::disableGO() { gameObject().SetActive(false); }

void PanelAnimator::disableAnimator() {
  if (anim) anim->setEnabled(false);
}

}  // namespace game
