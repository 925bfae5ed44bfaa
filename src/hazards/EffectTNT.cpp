#include "hazards/EffectTNT.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"

namespace game {

namespace {
constexpr float kGrowthPerStep = 0.1f;
constexpr float kLifetimeRealSeconds = 5;
}  // namespace

EffectTNT::EffectTNT() { RegisterOperation("Play", [this] { Play(); }); }

void EffectTNT::Play() {
  if (parS) {
    parS->Clear();
    parS->Play();
  }
  if (ads) ads->Play();
  playing = true;
  if (circleCollider) circleCollider->setEnabled(true);
  StartCoroutine(DestroyAfterBlast());
}

void EffectTNT::StopShoving() {
  playing = false;
  if (circleCollider) circleCollider->setEnabled(false);
}

void EffectTNT::FixedUpdate() {
  if (!circleCollider) return;
  if (playing) {
    if (circleCollider->radius() < maxRadius) {
      circleCollider->setRadius(circleCollider->radius() + kGrowthPerStep);
    } else {
      circleCollider->setEnabled(false);
      playing = false;
    }
  } else if (circleCollider->enabled()) {
    // A circle left switched on in the template shoves nothing before its blast.
    circleCollider->setEnabled(false);
  }
}

engine::Coroutine EffectTNT::DestroyAfterBlast() {
  // Real time: an explosion in slow motion is cleared up as quickly as any other.
  co_await engine::WaitForSecondsRealtime(kLifetimeRealSeconds);
  engine::Object::Destroy(&gameObject());
}

}  // namespace game
