#include "platform/core/Random.h"

#include <algorithm>

namespace engine {
namespace {
// xoshiro256** seeded through splitmix64: small, fast and fully specified.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

RandomStream& Random::Global() {
  static RandomStream stream = [] {
    RandomStream s;
    // The state the process starts with before anyone seeds it.
    const uint64_t start[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
    for (int i = 0; i < 4; ++i) s.state_[i] = start[i];
    return s;
  }();
  return stream;
}

void RandomStream::Seed(uint64_t seed) {
  for (auto& s : state_) s = SplitMix(seed);
}

uint64_t RandomStream::NextBits() {
  uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float RandomStream::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  float v = minInclusive + (maxInclusive - minInclusive) * value();
  // Rounding in the line above can land a hair outside the range; the range is closed.
  return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

void Random::InitState(uint64_t seed) { Global().Seed(seed); }
Random::State Random::GetState() {
  const uint64_t* g = Global().state_;
  return {{g[0], g[1], g[2], g[3]}};
}
void Random::SetState(const State& state) {
  for (int i = 0; i < 4; ++i) Global().state_[i] = state.s[i];
}
uint64_t Random::NextBits() { return Global().NextBits(); }
int Random::Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
float Random::value() { return Global().value(); }
float Random::Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }

}  // namespace engine
