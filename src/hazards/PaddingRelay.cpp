/*
 * Registers both methods as operations under their own names; each fires one trigger, or does
 * nothing when no animator is assigned.
 */
#include "hazards/PaddingRelay.h"

namespace game {

PaddingRelay::PaddingRelay() {
  RegisterOperation("PaddingOnAnimation", [this] { PaddingOnAnimation(); });
  RegisterOperation("PaddingOnAnimation1", [this] { PaddingOnAnimation1(); });
}

void PaddingRelay::PaddingOnAnimation() {
  if (PaddingAnimator) PaddingAnimator->SetTrigger("PaddingOn");
}

void PaddingRelay::PaddingOnAnimation1() {
  if (PaddingAnimator) PaddingAnimator->SetTrigger("PaddingOff");
}

}  // namespace game
