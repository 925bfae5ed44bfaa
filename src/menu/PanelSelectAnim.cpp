/*
 * Plays the panel's entrance each time it is enabled; disableAnim then switches the animator off
 * and brings back the coin display.
 */
#include "menu/PanelSelectAnim.h"

#include "menu/StartManager.h"
#include "platform/core/GameObject.h"

namespace game {

PanelSelectAnim::PanelSelectAnim() {
  RegisterOperation("show", [this] { show(); });
  RegisterOperation("disableAnim", [this] { disableAnim(); });
}

void PanelSelectAnim::OnEnable() { show(); }

void PanelSelectAnim::show() {
  if (!anim) return;
  anim->setEnabled(true);
  anim->SetTrigger("show");
}

void PanelSelectAnim::disableAnim() {
  if (anim) anim->setEnabled(false);
  // Runs even without an animator, and does nothing when the menu has no manager or coin display.
  if (StartManager::Instance && StartManager::Instance->coinHUD) StartManager::Instance->coinHUD->SetActive(true);
}

}  // namespace game
