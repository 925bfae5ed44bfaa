/*
 * Serves game code the clock kept by the current engine. Nothing is stored here: every call goes
 * through state() to whichever engine is current at that moment.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

TimeState& Time::state() { return Engine::Current().time(); }
float Time::deltaTime() {
  const auto& s = state();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
double Time::time() {
  const auto& s = state();
  return s.inFixedStep ? s.fixedTime : s.time;
}
double Time::unscaledTime() { return state().unscaledTime; }
double Time::fixedTime() { return state().fixedTime; }
float Time::timeScale() { return state().timeScale; }
void Time::setTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
// The floor keeps the step positive: asking for 0 or a negative length stores 0.00001 seconds.
void Time::setFixedDeltaTime(float seconds) { state().fixedDeltaTime = std::max(1e-5f, seconds); }
int64_t Time::frameCount() { return state().frameCount; }
void Time::ResetFixedStepPhase() { state().fixedAccumulator = 0; }

}  // namespace engine
