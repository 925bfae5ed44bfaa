/*
 * Measures each frame as the gap between successive steady-clock readings.
 */
#include "platform/core/Clock.h"

namespace engine {

double RealClock::NextFrameDelta() {
  auto now = std::chrono::steady_clock::now();
  // Before the first reading last_ is the clock's epoch, so subtracting it would give a
  // meaningless delta.
  if (!started_) {
    started_ = true;
    last_ = now;
    return 1.0 / 60.0;
  }
  double dt = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return dt;
}

}  // namespace engine
