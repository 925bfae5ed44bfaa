#pragma once
// The end-of-game fireworks: particles and a picture for five seconds. While they run, time runs
// at normal speed (they overrule slow motion and a frozen results screen); when time is frozen
// the particles are moved on by real time so they still fly.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

class FireworkScript : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> fireWork;
  float timer = 0;  // seconds since the firework started
  bool play = false;
  engine::Ref<engine::SpriteRenderer> spr;           // picture shown with the firework
  engine::Ref<engine::GameObject> FireworkObj;       // switched off when the firework ends

  FireworkScript();
  void Update() override;

  void _Play();
  void resetGO();
};

}  // namespace game
