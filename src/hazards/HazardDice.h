#pragma once
// The hazards' own random numbers (where a rock falls from, how high an arrow flies). Seeded once
// per visit of the game scene and started over at every reset, so each game of a visit meets the
// same shower and the same volley, whatever the sounds and missions drew in between.
#include <cstdint>

#include "platform/core/Random.h"

namespace game {

class HazardDice {
 public:
  // A new visit: a fresh seed, drawn from the game's random source.
  static void BeginVisit();
  // Back to the start of this visit's sequence.
  static void Restart();
  static int Range(int minInclusive, int maxExclusive);

 private:
  static uint64_t seed_;
  static engine::RandomStream stream_;
};

}  // namespace game
