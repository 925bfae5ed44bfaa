#pragma once
// The game service: signs the player in whenever a scene with this component loads, records
// whether that worked (checkSignIn), submits the six leaderboard figures after each successful
// sign-in and opens the service's leaderboards screen. One instance lives for the whole run; a
// later copy destroys its object at frame end, but its sign-in still runs.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class LeaderboardController : public engine::Component {
 public:
  static engine::Ref<LeaderboardController> instance;
  static LeaderboardController* Instance() { return instance.get(); }

  // 1 after a successful sign-in; 0 before, during and after a failed one.
  static int checkSignIn;

  // Every achievement requested since the last BeginAchievementRequests, as the service's
  // identifiers, in order: what one game end asked for.
  static std::vector<std::string> achievementRequests;
  static void BeginAchievementRequests() { achievementRequests.clear(); }
  // Asks the service to unlock the achievement named by a GPGSIds constant (the result is
  // ignored) and records it. Callers check checkSignIn first.
  static void UnlockAchievement(const char* name);

  void Awake() override;

  void SubmitScore();
  void ShowLeaderboard();

 private:
  static void SignIn();
  static void SubmitFigures();
};

}  // namespace game
