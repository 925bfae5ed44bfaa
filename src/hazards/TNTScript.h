#pragma once
// An explosive crate: struck hard enough (by relative speed, whatever the field's name says), it
// drops the game into slow motion, sets off its explosion where it stands and vanishes for the
// rest of the scene's life.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class EffectTNT;

class TNTScript : public engine::Component {
 public:
  engine::Ref<EffectTNT> effect;  // a child of the crate in the template, detached at start
  float breakForce = 6;           // impact speed (world units a second) the crate survives

  TNTScript();
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void playEffect();
};

}  // namespace game
