/*
 * Keeps seven counters in memory and mirrors them in the preference store. Awake settles which
 * manager is the Instance, Start loads its saved values, and from then on each Add or Remove
 * method goes through Change, which saves the new value before raising the event. Loading has to
 * come first, because a change made earlier would start from the in-memory value and overwrite the
 * saved total.
 */
#include "menu/DataManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/SaturatingInt.h"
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
  // Keeps the object across scene loads; a copy in a later scene then takes the branch above.
  engine::DontDestroyOnLoad(&gameObject());
}

void DataManager::Start() {
  if (Instance.get() == this) ResetFreeAds();
}

// The keys here must match those passed to Change below, or a saved counter would not be read
// back.
void DataManager::ResetFreeAds() {
  _freeadnum = engine::Prefs::GetCount("FreeAdsNumber", initialFreeAdNumber);
  _checkforads = engine::Prefs::GetCount("CheckForAds", initialcheckads);
  _intads = engine::Prefs::GetCount("IntAds", initialintads);
  _missions = engine::Prefs::GetCount("Mis", _missions);
  _maps = engine::Prefs::GetCount("Mapsown", _maps);
  _vehicle = engine::Prefs::GetCount("Vehicleown", _vehicle);
  _x2coins = engine::Prefs::GetCount("x2Coin", _x2coins);
}

// With _intads at 5, RemoveIntAds(3) passes -3, so 2 is stored under IntAds and then handed to
// IntAdsUpdated.
void DataManager::Change(int& counter, long long delta, const char* key, const CounterEvent& event) {
  // Counters stop at the ends of the 32-bit range they are stored in, never wrapping around.
  counter = engine::SaturatingAdd(counter, delta);
  engine::Prefs::SetInt(key, counter);
  event.Invoke(counter);
}

void DataManager::AddFreeAdNumber(int amount) { Change(_freeadnum, amount, "FreeAdsNumber", FreeAdNumberUpdated); }
// Widened before negating, because the negative of the smallest int does not fit in an int.
void DataManager::RemoveFreeAdNumber(int amount) { Change(_freeadnum, -static_cast<long long>(amount), "FreeAdsNumber", FreeAdNumberUpdated); }
void DataManager::AddCheckForADS(int amount) { Change(_checkforads, amount, "CheckForAds", intCheckForAdsUpdated); }
void DataManager::RemoveCheckForADS(int amount) { Change(_checkforads, -static_cast<long long>(amount), "CheckForAds", intCheckForAdsUpdated); }
void DataManager::AddIntAds(int amount) { Change(_intads, amount, "IntAds", IntAdsUpdated); }
void DataManager::RemoveIntAds(int amount) { Change(_intads, -static_cast<long long>(amount), "IntAds", IntAdsUpdated); }
void DataManager::AddMissions(int amount) { Change(_missions, amount, "Mis", MissionsUpdated); }
void DataManager::AddMaps(int amount) { Change(_maps, amount, "Mapsown", MapsUpdated); }
void DataManager::AddVehicle(int amount) { Change(_vehicle, amount, "Vehicleown", VehicleUpdated); }
void DataManager::AddX2Coins(int amount) { Change(_x2coins, amount, "x2Coin", X2CoinsUpdated); }

}  // namespace game
