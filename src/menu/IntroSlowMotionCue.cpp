/*
 * Turns the first collision into one delayed request for slow motion; later collisions are ignored
 * because cued is not reset here.
 */
#include "menu/IntroSlowMotionCue.h"

#include "launch/SlowMotionIntro.h"

namespace game {

void IntroSlowMotionCue::OnCollisionEnter2D(const engine::Collision2D&) {
  if (cued) return;
  cued = true;
  StartCoroutine(SlowSoon());
}

engine::Coroutine IntroSlowMotionCue::SlowSoon() {
  co_await engine::WaitForSeconds(delay);
  // Checked after the wait, because the instance may have changed during the delay.
  if (!SlowMotionIntro::Instance) co_return;
  SlowMotionIntro::Instance->startSlow();
  SlowMotionIntro::Instance->CallOperation("delay");
}

}  // namespace game
