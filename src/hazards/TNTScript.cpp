#include "hazards/TNTScript.h"

#include "hazards/EffectTNT.h"
#include "launch/SlowMotionManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"

namespace game {

TNTScript::TNTScript() { RegisterOperation("playEffect", [this] { playEffect(); }); }

void TNTScript::Start() {
  // The explosion outlives the crate it leaves behind.
  if (effect) effect->gameObject().SetParent(nullptr, true);
}

void TNTScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.relativeVelocity.magnitude() > breakForce) playEffect();
}

void TNTScript::playEffect() {
  if (!gameObject().activeInHierarchy()) return;  // a crate goes off once
  if (SlowMotionManager::Instance) SlowMotionManager::Instance->_SlowOnHit();
  if (effect) {
    effect->transform().setPosition(transform().position());
    effect->Play();
  }
  gameObject().SetActive(false);
}

}  // namespace game
