#pragma once
// One explosion: a burst of particles, a boom and an invisible circle that grows for a moment and
// shoves every body in its way, then switches off. It goes off once; its object is gone 5 s of
// real time after the blast.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace engine {
class ParticleSystem;
class AudioSource;
class CircleCollider2D;
}  // namespace engine

namespace game {

class EffectTNT : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> parS;
  engine::Ref<engine::AudioSource> ads;
  engine::Ref<engine::CircleCollider2D> circleCollider;  // grows 0.1 a physics step while playing
  bool playing = false;
  float maxRadius = 4;  // world units: where the circle stops and switches off

  EffectTNT();
  void FixedUpdate() override;

  // Sets the explosion off where its object stands.
  void Play();
  // The circle off at once (a reset: the next game starts with nothing shoving).
  void StopShoving();

 private:
  engine::Coroutine DestroyAfterBlast();
};

}  // namespace game
