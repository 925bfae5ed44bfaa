/*
 * Ties a particle effect to its object's active state: enabling plays it, disabling clears
 * leftover particles, and Update deactivates the object once stopped.
 */
#include "launch/HitControl.h"

#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"

namespace game {

void HitControl::OnEnable() {
  if (!pars) pars = GetComponent<engine::ParticleSystem>();
  if (pars) pars->Play();
}

void HitControl::OnDisable() {
  if (pars) pars->Clear();
}

void HitControl::Update() {
  if (pars && pars->IsStopped()) gameObject().SetActive(false);
}

}  // namespace game
