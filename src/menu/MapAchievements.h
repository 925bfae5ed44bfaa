#pragma once
// The maps-owned achievements are asked for the moment the fifth, tenth and fifteenth map is
// bought, so a player sees them at once, not only when the next game ends (whose check asks for
// them again while the count stays in range, should a request have failed).
namespace game {

class MapAchievements {
 public:
  // The achievement reached by exactly this many maps bought, or null.
  static const char* ReachedAt(int mapsBought);
  // Requests it when there is one and the player is signed in to the game service.
  static void OnMapBought(int mapsBought);
};

}  // namespace game
