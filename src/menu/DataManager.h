#pragma once
// The seven saved counters: free advertisement views left, the advertisement switch, the
// interstitial pacing counter and the lifetime counts of missions, maps, vehicles and doubled
// rewards. One manager lives for the whole run (a later copy removes itself); every change is
// written to the preference store at once and then announced through the counter's event.
#include "menu/CounterEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class DataManager : public engine::Component {
 public:
  static engine::Ref<DataManager> Instance;

  // Raised with the counter's new value after it was stored. Nothing in the game listens yet.
  static CounterEvent FreeAdNumberUpdated;
  static CounterEvent intCheckForAdsUpdated;
  static CounterEvent IntAdsUpdated;
  static CounterEvent MissionsUpdated;
  static CounterEvent MapsUpdated;
  static CounterEvent VehicleUpdated;
  static CounterEvent X2CoinsUpdated;

  // Values of the first three counters when the store has none.
  int initialFreeAdNumber = 10;
  int initialcheckads = 0;
  int initialintads = 0;

  int _freeadnum = 0;
  int _checkforads = 0;
  int _intads = 0;
  int _missions = 0;
  int _maps = 0;
  int _vehicle = 0;
  int _x2coins = 0;

  int FreeAdNumber() const { return _freeadnum; }
  int intCheckForAds() const { return _checkforads; }  // above 1: interstitials are off
  int IntAds() const { return _intads; }
  int Missions() const { return _missions; }
  int Maps() const { return _maps; }
  int Vehicle() const { return _vehicle; }
  int X2Coins() const { return _x2coins; }

  void AddFreeAdNumber(int amount);
  void RemoveFreeAdNumber(int amount);
  void AddCheckForADS(int amount);
  void RemoveCheckForADS(int amount);
  void AddIntAds(int amount);
  void RemoveIntAds(int amount);
  void AddMissions(int amount);
  void AddMaps(int amount);
  void AddVehicle(int amount);
  void AddX2Coins(int amount);

  // Loads all seven from the store; the last four fall back to what is in memory. Writes
  // nothing and raises nothing.
  void ResetFreeAds();

  void Awake() override;
  void Start() override;

 private:
  // Change, store, announce: in that order, without a flush.
  static void Change(int& counter, long long delta, const char* key, const CounterEvent& event);
};

}  // namespace game
