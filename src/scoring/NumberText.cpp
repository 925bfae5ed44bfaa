/*
 * Turns numbers into display text and rounds them for scoring.
 */
#include "scoring/NumberText.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Math.h"

namespace game {

std::string NumberText::Integer(long long value) { return std::to_string(value); }

std::string NumberText::Measurement(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

int NumberText::RoundToInt(float value) { return engine::Mathf::RoundToInt(value); }

float NumberText::RoundToHundredths(float value) {
  double scaled = static_cast<double>(value) * 100.0;
  // nearbyint follows the current rounding mode, by default halves to even: 2.125 gives 212.5,
  // then 212, then 2.12.
  return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

}  // namespace game
