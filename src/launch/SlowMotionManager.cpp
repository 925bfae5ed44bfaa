#include "launch/SlowMotionManager.h"

#include "launch/BadLogic.h"
#include "platform/core/Time.h"

namespace game {

engine::Ref<SlowMotionManager> SlowMotionManager::Instance;

void SlowMotionManager::Start() { Instance = this; }

void SlowMotionManager::Update() {
  // Whoever paused (the pause or results panel) keeps the time scale it set.
  if (BadLogic::pause) return;
  engine::Time::setTimeScale(slowOnHit ? timeSacleOnHit : timeScale);
  engine::Time::setFixedDeltaTime(engine::Time::timeScale() * 0.02f);
}

void SlowMotionManager::_SlowOnHit() {
  ++countSlowOnHit;
  if (slowOnHit) return;  // the running cool-down will see the new count
  countSlowOnHitLate = countSlowOnHit;
  slowOnHit = true;
  StartCoroutine(CoolDown(realtimeCDOnHit));
}

void SlowMotionManager::EndSlowMotion() {
  StopAllCoroutines();
  slowOnHit = false;
  countSlowOnHit = 0;
  countSlowOnHitLate = 0;
  // The step length at once (the new game's first steps come before this component's next
  // Update); the time scale only when nobody paused.
  engine::Time::setFixedDeltaTime(timeScale * 0.02f);
  if (!BadLogic::pause) engine::Time::setTimeScale(timeScale);
}

engine::Coroutine SlowMotionManager::CoolDown(float realSeconds) {
  // Real time, so the window is not stretched by the slow motion it measures.
  co_await engine::WaitForSecondsRealtime(realSeconds);
  if (countSlowOnHitLate == countSlowOnHit) {
    countSlowOnHit = 0;
    countSlowOnHitLate = 0;
    slowOnHit = false;
  } else {
    countSlowOnHitLate = countSlowOnHit;
    StartCoroutine(CoolDown(realtimeCDOnHit));
  }
}

}  // namespace game
