#pragma once
// The components that live for the whole run: the saved counters (DataManager) and the game
// service (LeaderboardController), each on its own object. Call it in the builder of every scene
// that can be the first one shown ("Home" and "Main"): the first copies survive scene loads and
// any later copy removes itself. (The server time, TimeManager, joins them later.)
namespace game {

class DataManager;
class LeaderboardController;

struct LongLivedManagers {
  DataManager* data = nullptr;
  LeaderboardController* leaderboards = nullptr;

  static LongLivedManagers Add();
};

}  // namespace game
