/*
 * Holds the time scale near zero through two latched flags. startSlow sets locked and starts the
 * shake and the panel, delay sets slow after a real-time wait, and Update turns the flags into a
 * time scale each frame unless the game is paused. Nothing here clears either flag.
 */
#include "launch/SlowMotionIntro.h"

#include "launch/BadLogic.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace game {

engine::Ref<SlowMotionIntro> SlowMotionIntro::Instance;

SlowMotionIntro::SlowMotionIntro() {
  RegisterOperation("startSlow", [this] { startSlow(); });
  RegisterOperation("delay", [this] { StartCoroutine(delay()); });
}

void SlowMotionIntro::Start() { Instance = this; }

void SlowMotionIntro::Update() {
  if (BadLogic::pause) return;
  // Tested first because locked stays set during the second phase.
  if (slow) {
    engine::Time::setTimeScale(0.002f);
    engine::Time::setFixedDeltaTime(engine::Time::deltaTime() * 0.02f);
  } else if (locked) {
    engine::Time::setTimeScale(0.001f);
    engine::Time::setFixedDeltaTime(engine::Time::deltaTime() * 0.02f);
  } else {
    engine::Time::setTimeScale(1);
  }
}

void SlowMotionIntro::startSlow() {
  if (locked) return;
  locked = true;
  StartCoroutine(Shake());
  if (anim) anim->CallOperation("show");
}

engine::Coroutine SlowMotionIntro::delay() {
  // Real time is needed: at scale 0.001 a scaled wait of 0.5 seconds would last about 500 real
  // ones.
  co_await engine::WaitForSecondsRealtime(duration);
  if (!slow) slow = true;
}

engine::Coroutine SlowMotionIntro::Shake() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) co_return;
  engine::Ref<engine::Camera> cam = camera;
  const engine::Vec3 home = camera->transform().position();
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    // At p = 0.5 the clamp gives 0 and damper is 1; at p = 0.875 it gives 0.5, halving the shake.
    float p = elapsed / duration;
    // Full strength for three quarters of the shake, then fading out.
    float damper = 1.0f - engine::Mathf::Clamp(4.0f * p - 3.0f, 0.0f, 1.0f);
    float x = (2.0f * engine::Random::value() - 1.0f) * magnitude * damper;
    float y = (2.0f * engine::Random::value() - 1.0f) * magnitude * damper;
    // The camera may be destroyed between frames, so it is checked again after each wait.
    if (!cam) co_return;
    cam->transform().setPosition({x, y, home.z});
    co_await engine::NextFrame();
  }
  if (cam) cam->transform().setPosition(home);
}

}  // namespace game
