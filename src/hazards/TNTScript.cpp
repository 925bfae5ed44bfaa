#include "hazards/TNTScript.h"

#include "hazards/EffectTNT.h"
#include "hazards/HazardReset.h"
#include "launch/SlowMotionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

std::vector<engine::Ref<TNTScript>> TNTScript::crates_;

TNTScript::TNTScript() { RegisterOperation("playEffect", [this] { playEffect(); }); }

void TNTScript::Awake() {
  // Where the map put it: a reset puts it back here.
  startPosition_ = transform().position();
  startRotation_ = transform().rotation();
  startParent_ = gameObject().parent();
  std::erase_if(crates_, [](const engine::Ref<TNTScript>& c) { return !c; });
  crates_.push_back(this);
  HazardReset::Install();
}

void TNTScript::Start() {
  // The explosion outlives the crate it leaves behind.
  if (effect) effect->gameObject().SetParent(nullptr, true);
  // Asleep where the map put it until something touches it: every game finds the crates exactly
  // as the first one did, not as they happened to settle.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->Sleep();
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
  exploded_ = true;
  gameObject().SetActive(false);
}

void TNTScript::ResetAll() {
  // Replaced in the order the map made them, so the new crates stand as the old ones did.
  std::vector<engine::Ref<TNTScript>> old;
  old.swap(crates_);
  for (auto& crate : old)
    if (crate) crate->PutBack();
}

void TNTScript::PutBack() {
  // The spent explosion removes itself; one that never went off goes with its crate.
  if (effect && !exploded_) engine::Object::Destroy(&effect->gameObject());
  const std::string& name = gameObject().name();
  if (engine::Templates::Has(name)) {
    engine::Object::Destroy(&gameObject());
    engine::Instantiate(engine::Template(name), startPosition_, startRotation_, startParent_.get());
    return;
  }
  // A crate not made from a template is stood up again in place (with its explosion, unless spent).
  crates_.push_back(this);
  transform().setPosition(startPosition_);
  transform().setRotation(startRotation_);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
  gameObject().SetActive(true);
}

}  // namespace game
