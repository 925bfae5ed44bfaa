/*
 * The seed is kept beside the stream, so Restart can reseed it and replay the same draws.
 */
#include "hazards/HazardDice.h"

namespace game {

uint64_t HazardDice::seed_ = 0;
engine::RandomStream HazardDice::stream_{0};

void HazardDice::BeginVisit() {
  seed_ = engine::Random::NextBits();
  Restart();
}

void HazardDice::Restart() { stream_.Seed(seed_); }

int HazardDice::Range(int minInclusive, int maxExclusive) { return stream_.Range(minInclusive, maxExclusive); }

}  // namespace game
