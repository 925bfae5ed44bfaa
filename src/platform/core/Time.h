#pragma once
// Frame time as game code reads it. Inside FixedUpdate and physics callbacks deltaTime() is the
// fixed step. timeScale 0 freezes scaled time and physics; unscaled values always run.
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;          // scaled game time at this frame
  double unscaledTime = 0;  // real (or simulated) time since start
  double fixedTime = 0;     // scaled time of the last physics step
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a stall never feeds more than this into one frame
  int maxStepsPerFrame = 25;
  double fixedAccumulator = 0;
  int64_t frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static double fixedTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static int64_t frameCount();
  // Drops the part of a physics step already counted, so that the next step comes a whole step
  // from now: a simulation started here steps in the same rhythm whatever ran before it.
  static void ResetFixedStepPhase();
  static TimeState& state();
};

}  // namespace engine
