#include "rewards/RewardDraw.h"

#include <climits>

#include "platform/core/Random.h"

namespace game {

int DrawRewardCoins(int lo, int hi) {
  // The upper end is included; at INT_MAX it cannot be passed as an exclusive bound.
  int r = hi == INT_MAX ? engine::Random::Range(lo, hi) : engine::Random::Range(lo, hi + 1);
  return r / 5 * 5;
}

}  // namespace game
