#pragma once
// The one seedable source of randomness. Same seed, same sequence, on every machine.
// `Random` is the process-wide stream; a `RandomStream` is one of its own, for a part of the game
// that must draw the same numbers every time it starts over whatever else draws meanwhile.
#include <cstdint>

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [min, max], both ends included.
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float value();
  uint64_t NextBits();

 private:
  friend class Random;
  uint64_t state_[4] = {};
};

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

 private:
  static RandomStream& Global();
};

}  // namespace engine
