/*
 * Shows the fade's object and fires the animator trigger for one direction; DisableAnim switches
 * the animator off again.
 */
#include "menu/FadeScript.h"

#include "platform/core/GameObject.h"

namespace game {

FadeScript::FadeScript() {
  RegisterOperation("showFade", [this] { showFade(); });
  RegisterOperation("hideFade", [this] { hideFade(); });
  RegisterOperation("DisableAnim", [this] { DisableAnim(); });
}

void FadeScript::showFade() {
  gameObject().SetActive(true);
  if (!anim) return;
  // DisableAnim may have left the animator off, so it is enabled before the trigger.
  anim->setEnabled(true);
  anim->SetTrigger("show");
}

void FadeScript::hideFade() {
  gameObject().SetActive(true);
  if (!anim) return;
  anim->setEnabled(true);
  anim->SetTrigger("hide");
}

void FadeScript::DisableAnim() {
  if (anim) anim->setEnabled(false);
}

}  // namespace game
