#pragma once
// How numbers reach the player: integers in plain decimal, measurements in general format with at
// most seven significant digits and no trailing zeros, and the two roundings the score board uses.
#include <string>

namespace game {

class NumberText {
 public:
  static std::string Integer(long long value);
  // 3.25, 12, 0.5 (at most seven significant digits, no trailing zeros).
  static std::string Measurement(float value);
  // Nearest integer of the single-precision value, halves to the even neighbour (2.5 -> 2,
  // 3.5 -> 4), saturating at the int range.
  static int RoundToInt(float value);
  // Two decimals the way the air time is shown: widened to double, times 100, rounded with halves
  // to even, divided by 100, narrowed back (2.125 -> 2.12).
  static float RoundToHundredths(float value);
};

}  // namespace game
