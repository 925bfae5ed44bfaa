/*
 * Starts and stops the burst through one animator parameter, rebinding before each change so that
 * neither carries on from a half-played state.
 */
#include "menu/RewardBurstAnimation.h"

#include "platform/core/GameObject.h"

namespace game {

RewardBurstAnimation::RewardBurstAnimation() {
  RegisterOperation("ShowStartAnimation", [this] { ShowStartAnimation(); });
  RegisterOperation("HideStartAnimation", [this] { HideStartAnimation(); });
}

void RewardBurstAnimation::Start() {
  // An animator assigned beforehand is kept; until one is found, both operations do nothing.
  if (!BurstAnimator) BurstAnimator = gameObject().GetComponent<engine::Animator>();
}

void RewardBurstAnimation::ShowStartAnimation() {
  if (!BurstAnimator) return;
  BurstAnimator->Rebind();
  BurstAnimator->SetTrigger("Running");
}

void RewardBurstAnimation::HideStartAnimation() {
  if (!BurstAnimator) return;
  BurstAnimator->Rebind();
  BurstAnimator->SetBool("Running", false);
}

}  // namespace game
