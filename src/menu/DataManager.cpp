#include "menu/DataManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"

namespace game {

engine::Ref<DataManager> DataManager::Instance;
CounterEvent DataManager::FreeAdNumberUpdated;
CounterEvent DataManager::intCheckForAdsUpdated;
CounterEvent DataManager::IntAdsUpdated;
CounterEvent DataManager::MissionsUpdated;
CounterEvent DataManager::MapsUpdated;
CounterEvent DataManager::VehicleUpdated;
CounterEvent DataManager::X2CoinsUpdated;

void DataManager::Awake() {
  if (Instance && Instance.get() != this) {
    // A manager from an earlier scene serves this one. Switching the object off takes this copy
    // out of play at once (no Start, not found by anyone); the object itself goes at frame end.
    gameObject().SetActive(false);
    engine::Object::Destroy(&gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void DataManager::Start() {
  if (Instance.get() == this) ResetFreeAds();
}

void DataManager::ResetFreeAds() {
  _freeadnum = engine::Prefs::GetInt("FreeAdsNumber", initialFreeAdNumber);
  _checkforads = engine::Prefs::GetInt("CheckForAds", initialcheckads);
  _intads = engine::Prefs::GetInt("IntAds", initialintads);
  _missions = engine::Prefs::GetInt("Mis", _missions);
  _maps = engine::Prefs::GetInt("Mapsown", _maps);
  _vehicle = engine::Prefs::GetInt("Vehicleown", _vehicle);
  _x2coins = engine::Prefs::GetInt("x2Coin", _x2coins);
}

void DataManager::Change(int& counter, int delta, const char* key, const CounterEvent& event) {
  // Counters wrap like the 32-bit integers they are stored as, never with undefined behaviour.
  counter = static_cast<int>(static_cast<unsigned>(counter) + static_cast<unsigned>(delta));
  engine::Prefs::SetInt(key, counter);
  event.Invoke(counter);
}

void DataManager::AddFreeAdNumber(int amount) { Change(_freeadnum, amount, "FreeAdsNumber", FreeAdNumberUpdated); }
void DataManager::RemoveFreeAdNumber(int amount) { Change(_freeadnum, -amount, "FreeAdsNumber", FreeAdNumberUpdated); }
void DataManager::AddCheckForADS(int amount) { Change(_checkforads, amount, "CheckForAds", intCheckForAdsUpdated); }
void DataManager::RemoveCheckForADS(int amount) { Change(_checkforads, -amount, "CheckForAds", intCheckForAdsUpdated); }
void DataManager::AddIntAds(int amount) { Change(_intads, amount, "IntAds", IntAdsUpdated); }
void DataManager::RemoveIntAds(int amount) { Change(_intads, -amount, "IntAds", IntAdsUpdated); }
void DataManager::AddMissions(int amount) { Change(_missions, amount, "Mis", MissionsUpdated); }
void DataManager::AddMaps(int amount) { Change(_maps, amount, "Mapsown", MapsUpdated); }
void DataManager::AddVehicle(int amount) { Change(_vehicle, amount, "Vehicleown", VehicleUpdated); }
void DataManager::AddX2Coins(int amount) { Change(_x2coins, amount, "x2Coin", X2CoinsUpdated); }

}  // namespace game
