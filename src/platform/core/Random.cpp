#include "platform/core/Random.h"

#include <algorithm>

namespace engine {
namespace {
// xoshiro256** seeded through splitmix64: small, fast and fully specified.
uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
  for (auto& s : g_state) s = SplitMix(seed);
}

Random::State Random::GetState() { return {{g_state[0], g_state[1], g_state[2], g_state[3]}}; }
void Random::SetState(const State& state) {
  for (int i = 0; i < 4; ++i) g_state[i] = state.s[i];
}

uint64_t Random::NextBits() {
  uint64_t result = Rotl(g_state[1] * 5, 7) * 9;
  uint64_t t = g_state[1] << 17;
  g_state[2] ^= g_state[0];
  g_state[3] ^= g_state[1];
  g_state[1] ^= g_state[2];
  g_state[0] ^= g_state[3];
  g_state[2] ^= t;
  g_state[3] = Rotl(g_state[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  float v = minInclusive + (maxInclusive - minInclusive) * value();
  // Rounding in the line above can land a hair outside the range; the range is closed.
  return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace engine
