#pragma once
// An explosive crate: struck hard enough (by relative speed, whatever the field's name says), it
// drops the game into slow motion, sets off its explosion where it stands and vanishes until the
// launch is reset, when every crate of the map stands again where the map put it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class EffectTNT;

class TNTScript : public engine::Component {
 public:
  engine::Ref<EffectTNT> effect;  // a child of the crate in the template, detached at start
  float breakForce = 6;           // impact speed (world units a second) the crate survives

  TNTScript();
  void Awake() override;
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void playEffect();

  // Every crate of the scene back as the map placed it: a fresh crate, with a fresh explosion,
  // in each crate's starting place (a crate that was only pushed is put back too).
  static void ResetAll();

 private:
  void PutBack();

  engine::Vec3 startPosition_;
  float startRotation_ = 0;
  engine::Ref<engine::GameObject> startParent_;
  bool exploded_ = false;
  static std::vector<engine::Ref<TNTScript>> crates_;
};

}  // namespace game
