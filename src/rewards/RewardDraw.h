#pragma once
// The coin amount of a reward: a uniform draw from min to max, both included, rounded down to a
// multiple of five.
namespace game {

int DrawRewardCoins(int minRewardCoinValue, int maxRewardCoinValue);

}  // namespace game
