#pragma once
// The one seedable source of randomness. Same seed, same sequence, on every machine.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max], both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float value();
  static uint64_t NextBits();
  // The whole generator state, to continue a sequence exactly (replays).
  struct State { uint64_t s[4]; };
  static State GetState();
  static void SetState(const State& state);
};

}  // namespace engine
