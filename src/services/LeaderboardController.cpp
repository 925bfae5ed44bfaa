/*
 * Signs the player in to the game service and sends it the saved figures and achievement requests.
 * Awake settles which copy survives scene loads and starts a sign-in from either one; a success
 * sets the static checkSignIn and submits the figures straight away. The state is static, so an
 * answer that arrives after its component is gone still lands in the right place.
 */
#include "services/LeaderboardController.h"

#include <cstdint>

#include "launch/BadLogic.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "scoring/ScoreManager.h"
#include "services/GPGSIds.h"

namespace game {

engine::Ref<LeaderboardController> LeaderboardController::instance;
int LeaderboardController::checkSignIn = 0;
std::vector<std::string> LeaderboardController::achievementRequests;

void LeaderboardController::Awake() {
  if (!instance) {
    instance = this;
    // The first copy's object outlives scene loads, so a copy arriving with a later scene finds
    // instance taken and removes itself.
    engine::DontDestroyOnLoad(&gameObject());
  } else if (instance.get() != this) {
    engine::Object::Destroy(&gameObject());
  }
  // A later copy clears the flag too, so callers that check it hold back until the new sign-in
  // answers.
  checkSignIn = 0;
  SignIn();
}

// The answer may come after this copy's object is gone: it touches nothing of the component.
void LeaderboardController::SignIn() {
  engine::Services::gameService().SignIn([](const engine::ServiceResult& result) {
    if (result.success) {
      engine::Debug::Log("Player is signed");
      checkSignIn = 1;
      SubmitFigures();
    } else {
      checkSignIn = 0;
      engine::Debug::Log("Sing in failed: " + result.message);
    }
  });
}

void LeaderboardController::SubmitScore() { SubmitFigures(); }

void LeaderboardController::SubmitFigures() {
  // The saved counters as stored: DataManager writes every change through, so the store holds
  // its values, and also before it has loaded them (a sign-in can answer before the scene
  // starts).
  auto counter = [](const char* key) { return engine::Prefs::GetInt(key, 0); };
  // A counter that was never saved is reported as 0. The best score is that of the map nameMap
  // holds now, not the highest over all maps.
  const std::pair<const char*, int> figures[] = {
      {GPGSIds::leaderboard_missions, counter("Mis")},
      {GPGSIds::leaderboard_maps_unlock, counter("Mapsown")},
      {GPGSIds::leaderboard_vehicles, counter("Vehicleown")},
      {GPGSIds::leaderboard_double_coins_time, counter("x2Coin")},
      {GPGSIds::leaderboard_best_score,
       engine::Prefs::GetInt(ScoreManager::BestScoreKey(BadLogic::nameMap), 0)},
      {GPGSIds::leaderboard_total_coins, engine::Prefs::GetInt("COIN", 0)},
  };
  engine::GameService& service = engine::Services::gameService();
  // The results are ignored: a failed report is not retried here, but the next submission sends
  // the current figures again.
  for (const auto& [name, figure] : figures)
    service.ReportScore(int64_t{figure}, GPGSIds::Leaderboard(name), figure,
                        [](const engine::ServiceResult&) {});
  // Logged once the reports are handed over, not once the service has accepted them.
  engine::Debug::Log("Submit Score!");
}

void LeaderboardController::ShowLeaderboard() {
  engine::Services::gameService().ShowLeaderboards([](const engine::ServiceResult& result) {
    if (result.success)
      engine::Debug::Log("User Show Leaderboards native view");
    else
      engine::Debug::Log("Failed to start Leaderboards native view: " + result.message);
  });
}

// The identifier is recorded before the request goes out, so the list shows what was asked for
// whatever the service answers; repeated requests appear repeatedly.
void LeaderboardController::UnlockAchievement(const char* name) {
  std::string id = GPGSIds::Achievement(name);
  achievementRequests.push_back(id);
  engine::Services::gameService().UnlockAchievement(id, [](const engine::ServiceResult&) {});
}

}  // namespace game
