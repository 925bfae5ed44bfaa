#pragma once
// The half-open ranges [from, to) a new mission draws its target and its reward from, one pair
// per kind (bone breaking, flips, seconds in the air). The defaults are the ones the game ships
// with; the economy's content file may set others.
namespace game {

struct MissionRange {
  int targetFrom = 0, targetTo = 1;  // target drawn in [targetFrom, targetTo)
  int rewardFrom = 0, rewardTo = 1;  // coins drawn in [rewardFrom, rewardTo)
};

struct MissionRanges {
  MissionRange bones{12, 50, 50, 250};
  MissionRange flips{10, 30, 60, 300};
  MissionRange air{8, 30, 100, 360};
};

}  // namespace game
