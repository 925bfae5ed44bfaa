/*
 * _Play sets the play flag, Update then counts the timer past five seconds and switches the
 * firework off, and resetGO ends the run early.
 */
#include "hazards/FireworkScript.h"

#include "menu/SoundScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace game {

namespace {
constexpr float kDuration = 5.0f;
constexpr float kFrozen = 0.01f;
}  // namespace

FireworkScript::FireworkScript() {
  RegisterOperation("_Play", [this] { _Play(); });
  RegisterOperation("resetGO", [this] { resetGO(); });
}

void FireworkScript::_Play() {
  if (fireWork) {
    engine::GameObject& particles = fireWork->gameObject();
    // A reset or a finish in frozen time leaves this object inactive, so it is switched on before
    // playing.
    particles.SetActive(true);
    particles.transform().setPosition(transform().position());
    fireWork->Clear();
    fireWork->Play();
  }
  play = true;
  if (spr) spr->setEnabled(true);
  if (SoundScript::Instance) SoundScript::Instance->playClip_fireWork();
}

void FireworkScript::Update() {
  if (!play) return;
  if (engine::Time::timeScale() < kFrozen) {
    float real = engine::Time::unscaledDeltaTime();
    if (fireWork) fireWork->Simulate(real, true, false);
    timer += real;
    if (timer > kDuration) {
      timer = 0;
      play = false;
      if (fireWork) fireWork->gameObject().SetActive(false);
      if (FireworkObj) FireworkObj->SetActive(false);
    }
  }
  // After a frozen frame this adds almost nothing: 0.016 s real at scale 0.005 is 0.00008 s.
  timer += engine::Time::deltaTime();
  if (timer > kDuration) {
    timer = 0;
    play = false;
    if (FireworkObj) FireworkObj->SetActive(false);
  }
  // Repeated on every frame of the run, so a freeze set elsewhere lasts only until the next Update
  // here.
  engine::Time::setTimeScale(1);
}

void FireworkScript::resetGO() {
  timer = 0;
  play = false;
  if (fireWork) fireWork->gameObject().SetActive(false);
  if (spr) spr->setEnabled(false);
}

}  // namespace game
