/*
 * Fills in the version label on waking and passes two menu buttons on to the leaderboard and ad
 * controllers, calling neither when it cannot be found.
 */
#include "menu/HomeScripts.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "rewards/DailyEvent.h"
#include "services/AdsController.h"
#include "services/LeaderboardController.h"

namespace game {

HomeScripts::HomeScripts() {
  RegisterOperation("ShowLeaderboard", [this] { ShowLeaderboard(); });
  RegisterOperation("ShowRewardAds", [this] { ShowRewardAds(); });
}

void HomeScripts::Awake() {
  if (VersionText) VersionText->setText("Version " + engine::Services::app().Version());
}

void HomeScripts::ShowLeaderboard() {
  if (auto* leaderboards = engine::FindObjectOfType<LeaderboardController>()) leaderboards->ShowLeaderboard();
}

void HomeScripts::ShowRewardAds() {
  // Set before the request, so the flag is already in place when the ad code runs.
  DailyEvent::isFreeAd = 1;
  if (AdsController* ads = AdsController::Find()) ads->ShowRewardedAds();
}

}  // namespace game
