/*
 * Runs the start menu: loads or tops up the wallet on entry, opens and closes the map panel, and
 * passes quit and link requests to the platform. Awake publishes the instance and settles the
 * coins before Start hides the map panel. clickPlay opens that panel, then PaceInterstitial
 * decides from DataManager's counters whether an advertisement is due.
 */
#include "menu/StartManager.h"

#include <climits>

#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "menu/DataManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "services/AdsController.h"

namespace game {

engine::Ref<StartManager> StartManager::Instance;
int StartManager::click = 0;

StartManager::StartManager() {
  RegisterOperation("clickPlay", [this] { clickPlay(); });
  RegisterOperation("clickbackMap", [this] { clickbackMap(); });
  RegisterOperation("clickOption", [this] { clickOption(); });
  RegisterOperation("clickExit", [this] { clickExit(); });
  RegisterOperation("exitNo", [this] { exitNo(); });
  RegisterOperation("exitYes", [this] { exitYes(); });
  RegisterOperation("Moregame", [this] { Moregame(); });
  // Two names lead to one method because a registered operation takes no argument.
  RegisterOperation("showCoin", [this] { statusCoin(true); });
  RegisterOperation("hideCoin", [this] { statusCoin(false); });
}

void StartManager::Awake() {
  click = 0;
  Instance = this;
  BadLogic::pause = false;
  // The gift path loads the wallet itself, so it is loaded here only when no gift was given.
  if (!GiveFirstRunGift()) CoinManager::GetCoin();
  statusCoin(false);
}

bool StartManager::GiveFirstRunGift() {
  if (engine::Prefs::GetInt("FIRSTTIME") != 0) return false;
  // Once this is stored, later menus return above, so the gift is given only once.
  engine::Prefs::SetInt("FIRSTTIME", 1);
  // Added to what the wallet holds: coins won on a map opened before the first menu stay.
  CoinManager::GetCoin();
  // Added as long long because the int sum could overflow; a wallet near INT_MAX is capped there
  // instead.
  const long long sum = static_cast<long long>(CoinManager::coin) + kStartingCoins;
  CoinManager::coin = sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
  CoinManager::UpCoin();  // stored and flushed at once
  return true;
}

void StartManager::Start() {
  if (panelMap) panelMap->SetActive(false);
}

void StartManager::clickPlay() {
  click = 1;
  if (panelMap) panelMap->SetActive(true);
  PaceInterstitial();
}

// Every fourth Play shows an interstitial, unless advertisements are switched off.
void StartManager::PaceInterstitial() {
  DataManager* data = DataManager::Instance.get();
  if (!data) return;
  if (data->intCheckForAds() > 1) return;
  // A count of 0, 1 or 2 is raised by one and shows nothing; the fourth Play finds 3 and goes on.
  if (data->IntAds() <= 2) {
    data->AddIntAds(1);
    return;
  }
  // Lowered before the controller is looked up, so the cycle restarts even when none is found.
  data->RemoveIntAds(3);
  if (AdsController* ads = AdsController::Find()) ads->ShowInsterstital();
}

void StartManager::clickbackMap() {
  if (panelMap) panelMap->SetActive(false);
  // Leaving the panel also restores normal speed, whatever time scale was in force.
  engine::Time::setTimeScale(1);
  statusCoin(false);
}

void StartManager::exitYes() { engine::Services::app().Quit(); }

void StartManager::Moregame() {
  if (URLMoreGame.empty()) {
    engine::Debug::Log("No more-games link is set");
    return;
  }
  engine::Services::app().OpenURL(URLMoreGame);
}

void StartManager::statusCoin(bool status) {
  if (coinHUD) coinHUD->SetActive(status);
}

}  // namespace game
