/*
 * Turns an exact purchase count into an achievement id and requests it for a signed-in player.
 */
#include "menu/MapAchievements.h"

#include "services/GPGSIds.h"
#include "services/LeaderboardController.h"

namespace game {

// Matches exact counts only: 5 gives the first id, while 6 gives null and so requests nothing.
const char* MapAchievements::ReachedAt(int mapsBought) {
  switch (mapsBought) {
    case 5: return GPGSIds::achievement_unlocked_5_maps;
    case 10: return GPGSIds::achievement_unlocked_10_maps;
    case 15: return GPGSIds::achievement_unlocked_15_maps;
    default: return nullptr;
  }
}

void MapAchievements::OnMapBought(int mapsBought) {
  const char* achievement = ReachedAt(mapsBought);
  if (achievement && LeaderboardController::checkSignIn == 1) LeaderboardController::UnlockAchievement(achievement);
}

}  // namespace game
