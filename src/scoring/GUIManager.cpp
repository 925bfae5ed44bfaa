/*
 * Switches the widgets of the game scene and carries a game from one state to the next. Awake
 * loads the coins and clears the shared play flags, Start publishes the instance and sets the
 * opening view, and the handlers then move between playing, paused and ended. Pausing is split
 * between BadLogic::pause and the engine's time scale, so a new handler has to settle both. Widget
 * references are tested before use, so one that is not set is skipped.
 */
#include "scoring/GUIManager.h"

#include "hazards/FireworkScript.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "menu/DataManager.h"
#include "menu/SoundScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "scoring/MissionControl.h"
#include "scoring/MissionManager.h"
#include "scoring/NumberText.h"
#include "scoring/ScoreEndGame.h"
#include "scoring/ScoreManager.h"
#include "services/AdsController.h"
#include "services/GPGSIds.h"
#include "services/LeaderboardController.h"

namespace game {

engine::Ref<GUIManager> GUIManager::Instance;

GUIManager::GUIManager() {
  // The operation names are plain strings, separate from the method names: after renaming a
  // method, keep its string, or lookups by the old text no longer find it.
  RegisterOperation("_reset", [this] { _reset(); });
  RegisterOperation("hideButtonEject", [this] { hideButtonEject(); });
  RegisterOperation("OnClick_Vehicle", [this] { OnClick_Vehicle(); });
  RegisterOperation("HideSelectVehicle", [this] { HideSelectVehicle(); });
  RegisterOperation("ClickAgain", [this] { ClickAgain(); });
  RegisterOperation("ClickToMenu", [this] { ClickToMenu(); });
  RegisterOperation("showPause", [this] { showPause(); });
  RegisterOperation("hidePause", [this] { hidePause(); });
  RegisterOperation("showEndGame", [this] { showEndGame(); });
}

void GUIManager::Awake() {
  // The coins are fetched first because the counter text is built from CoinManager::coin.
  CoinManager::GetCoin();
  UpdateTextCoin();
  // These flags are shared beyond this component: OnEndGame leaves pause set and ClickToMenu does
  // not clear it, so a new scene has to start by resetting both.
  BadLogic::playing = false;
  BadLogic::pause = false;
}

void GUIManager::Start() {
  Instance = this;
  if (panelUIGPL) panelUIGPL->SetActive(true);
  disable_txtCountdown();
  hideButtonEject();
  if (missionControl) missionControl->showMission();
  if (scoreEndGame) scoreEndGame->gameObject().SetActive(false);
  if (panelPause) panelPause->SetActive(false);
  StartCoroutine(DelayedBadgeCheck());
}

engine::Coroutine GUIManager::DelayedBadgeCheck() {
  // Waits in real time, so a pause in the first second (time scale 0) does not hold the badge
  // back.
  co_await engine::WaitForSecondsRealtime(1);
  UpdateStatusVehicle();
}

void GUIManager::Update() {
  // The results shortcut: the panel and the end-of-game banner without scoring. Not while the
  // pause panel is up: the results would come up under it and stay over the resumed game.
  if (engine::Input::GetKeyDown(engine::KeyCode::E) && !(panelPause && panelPause->activeSelf())) {
    if (scoreEndGame) scoreEndGame->SHOW();
    if (missionControl && missionControl->missionMan) missionControl->missionMan->showMissionOnEndGame();
  }
}

void GUIManager::UpdateTextCoin() {
  if (txtCoinmain) txtCoinmain->setText(NumberText::Integer(CoinManager::coin));
}

void GUIManager::_PanelUIGPLStatus(bool status) {
  if (panelUIGPL) panelUIGPL->SetActive(status);
}

void GUIManager::_Countdown(const std::string& text) {
  if (!txtCountdown) return;
  if (!txtCountdown->enabled()) txtCountdown->setEnabled(true);
  txtCountdown->setText(text);
}

void GUIManager::disable_txtCountdown() {
  if (txtCountdown && txtCountdown->enabled()) txtCountdown->setEnabled(false);
}

void GUIManager::showButtonEject() {
  if (goBtnEject) goBtnEject->SetActive(true);
}

void GUIManager::hideButtonEject() {
  if (goBtnEject) goBtnEject->SetActive(false);
}

PlayerControlManager* GUIManager::Controller() const {
  // The reference set on this component wins and the shared instance is the fallback. The result
  // can still be null, so callers test it.
  if (ControlManager) return ControlManager.get();
  return PlayerControlManager::Instance.get();
}

void GUIManager::_reset() {
  if (PlayerControlManager* control = Controller()) control->click_Reset();
}

void GUIManager::OnClick_Vehicle() {
  if (vehicleShow) vehicleShow();
}

void GUIManager::HideSelectVehicle() {
  if (vehicleHide) vehicleHide();
  // Counted again after closing, since a purchase changes how many vehicles the balance still pays
  // for.
  UpdateStatusVehicle();
}

void GUIManager::UpdateStatusVehicle() {
  // Without a shop callback the count is 0, which hides the badge and leaves its old text
  // untouched.
  const int n = vehicleCheckStatus ? vehicleCheckStatus() : 0;
  if (n <= 0) {
    if (statusVehicle) statusVehicle->SetActive(false);
    return;
  }
  if (statusVehicle) statusVehicle->SetActive(true);
  if (textStatus) textStatus->setText(NumberText::Integer(n));
}

void GUIManager::OnEndGame() {
  // Only the flag holds play here. Unlike showPause, the time scale is put to 1 below, so the
  // results, banner and fireworks do not stay on a stopped or slowed clock.
  BadLogic::pause = true;
  if (scoreEndGame) scoreEndGame->SHOW();
  if (missionControl && missionControl->missionMan) missionControl->missionMan->showMissionOnEndGame();
  if (fireWork) fireWork->_Play();
  if (PlayerControlManager* control = Controller()) control->_OnEndGame();
  engine::Time::setTimeScale(1);
  UnlockEndGameAchievements();
}

void GUIManager::UnlockEndGameAchievements() {
  // Comes before the sign-in test, so it also runs for a player who is signed out, for whom
  // nothing is then requested.
  LeaderboardController::BeginAchievementRequests();
  if (LeaderboardController::checkSignIn != 1) return;
  // A group requests the first of its rows whose inclusive range holds the counter.
  struct Row {
    int from;
    int to;  // inclusive
    const char* achievement;
  };
  // Rows are tried in order and the first match ends the group, so a counter requests at most one
  // achievement per call. A best score of 150000 fails the row ending at 99999, matches 100000 to
  // 999999 and returns.
  auto group = [](int counter, std::initializer_list<Row> rows) {
    for (const Row& r : rows)
      if (counter >= r.from && counter <= r.to) {
        LeaderboardController::UnlockAchievement(r.achievement);
        return;
      }
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  DataManager* data = DataManager::Instance.get();
  // Without a data manager these five counters are 0, below the lowest row of their groups, so
  // only the best score and the coins can request anything.
  const int intAds = data ? data->IntAds() : 0;
  const int missions = data ? data->Missions() : 0;
  const int maps = data ? data->Maps() : 0;
  const int vehicles = data ? data->Vehicle() : 0;
  const int x2 = data ? data->X2Coins() : 0;
  // Read after the score board stored this game's results, so what was reached now counts.
  const int best = engine::Prefs::GetInt(ScoreManager::BestScoreKey(BadLogic::nameMap), 0);
  const int coins = engine::Prefs::GetInt("COIN", 0);

  group(intAds, {{1, kMax, GPGSIds::achievement_newbie}});
  group(missions, {{1, 2, GPGSIds::achievement_completed_1_mission},
                   {3, 4, GPGSIds::achievement_completed_3_missions},
                   {10, kMax, GPGSIds::achievement_completed_10_missions}});
  group(maps, {{5, 9, GPGSIds::achievement_unlocked_5_maps},
               {10, 14, GPGSIds::achievement_unlocked_10_maps},
               {15, kMax, GPGSIds::achievement_unlocked_15_maps}});
  group(vehicles, {{5, 6, GPGSIds::achievement_5_vehicles_own},
                   {7, 10, GPGSIds::achievement_7_vehicles_own},
                   {11, kMax, GPGSIds::achievement_11_vehicles_own}});
  group(x2, {{10, 19, GPGSIds::achievement_double_coins_10_times},
             {20, 49, GPGSIds::achievement_double_coins_20_times},
             {50, kMax, GPGSIds::achievement_double_coins_50_times}});
  group(best, {{10000, 99999, GPGSIds::achievement_bestscore_1},
               {100000, 999999, GPGSIds::achievement_bestscore2},
               {1000000, kMax, GPGSIds::achievement_bestscore_3}});
  group(coins, {{5000, 49999, GPGSIds::achievement_coin_1},
                {50000, 249999, GPGSIds::achievement_coins_2},
                {250000, kMax, GPGSIds::achievement_coins_3}});
}

void GUIManager::ClickAgain() {
  if (SoundScript::Instance) SoundScript::Instance->PlayMusicFinishStop();
  if (PlayerControlManager* control = PlayerControlManager::Instance.get()) control->click_Reset();
  if (missionControl) {
    // Puts the next mission on the banner before it is shown again; it does nothing when the last
    // check left the mission open.
    missionControl->resetsaukhiHoanthanh();
    missionControl->showMission();
  }
  if (scoreEndGame) scoreEndGame->HideAnimation();
  // Undoes the pause of OnEndGame once the launch has been reset and the results panel told to
  // hide.
  engine::Time::setTimeScale(1);
  BadLogic::pause = false;
  if (fireWork) fireWork->resetGO();
  if (scoreEndGame) scoreEndGame->ResetDoubleCoinText();
  InterstitialPacing();
}

void GUIManager::ClickToMenu() {
  engine::SceneManager::LoadScene("Home");
  InterstitialPacing();
}

// Shared by Again and Menu. From a count of 0, four calls raise it to 4 and return; the fifth
// finds 4, takes 4 off and asks for an advertisement.
void GUIManager::InterstitialPacing() {
  DataManager* data = DataManager::Instance.get();
  if (!data || data->intCheckForAds() > 1) return;  // advertisements are off
  // The count goes to disk as it changes: the next flush may be a whole game away.
  if (data->IntAds() <= 3) {
    data->AddIntAds(1);
    engine::Prefs::Save();
    return;
  }
  data->RemoveIntAds(4);
  engine::Prefs::Save();
  if (AdsController* ads = AdsController::Find()) ads->ShowInsterstital();
}

void GUIManager::showPause() {
  if (panelPause) panelPause->SetActive(true);
  BadLogic::pause = true;
  // Stops scaled time only: real-time waits, such as the one that hides the mission banner, run on
  // during a pause.
  engine::Time::setTimeScale(0);
  DataManager* data = DataManager::Instance.get();
  // Pausing does not use the count of InterstitialPacing: unless advertisements are off, each
  // pause asks for one.
  if (data && data->intCheckForAds() > 1) return;
  if (AdsController* ads = AdsController::Find()) ads->ShowInsterstital();
}

void GUIManager::hidePause() {
  if (panelPause) panelPause->SetActive(false);
  engine::Time::setTimeScale(1);
  BadLogic::pause = false;
}

// Opens the panel alone; the pause flag, banner, fireworks and achievements belong to OnEndGame.
void GUIManager::showEndGame() {
  if (scoreEndGame) scoreEndGame->SHOW();
}

}  // namespace game
