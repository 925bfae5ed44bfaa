// The saved counters: loading, write-through in order, events, and the one surviving manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/DataManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

using namespace engine;
using game::DataManager;

namespace {
// Gives each test an empty in-memory store and two registered but unloaded scenes, so a test can
// fill the store before a manager reads it. Scene B's manager carries 99 free ads, a value that
// would show if it ever took over from the first.
struct DataManagerTest : ::testing::Test {
  Engine e;
  void SetUp() override {
    Prefs::OpenInMemory();
    e.RegisterScene("A", [](Scene&) { GameObject::Create("DataManager")->AddComponent<DataManager>(); });
    e.RegisterScene("B", [](Scene&) {
      auto* d = GameObject::Create("DataManager")->AddComponent<DataManager>();
      d->initialFreeAdNumber = 99;
    });
  }
};
}  // namespace

TEST_F(DataManagerTest, AFreshStoreLoadsTheDefaultsWhenTheSceneStarts) {
  e.RegisterScene("Custom", [](Scene&) {
    auto* d = GameObject::Create("DataManager")->AddComponent<DataManager>();
    d->initialFreeAdNumber = 6;
    d->initialintads = 2;
  });
  e.LoadSceneNow("Custom");
  e.RunFrame();
  DataManager& d = *DataManager::Instance;
  EXPECT_EQ(d.FreeAdNumber(), 6);
  EXPECT_EQ(d.IntAds(), 2);
  EXPECT_EQ(d.intCheckForAds() + d.Missions() + d.Maps() + d.Vehicle() + d.X2Coins(), 0);
  EXPECT_FALSE(Prefs::HasKey("FreeAdsNumber"));  // loading writes nothing
}

TEST_F(DataManagerTest, EveryChangeIsStoredThenAnnouncedWithTheNewValue) {
  // Stored before the scene loads, since the manager reads its counters only then.
  Prefs::SetInt("Mapsown", 4);
  Prefs::SetInt("IntAds", 3);
  e.LoadSceneNow("A");
  e.RunFrame();
  DataManager& d = *DataManager::Instance;
  std::vector<std::string> seen;
  // The handler reads the store while it is being called, which pins the order: announcing before
  // writing would record "maps 5 stored 4".
  int id = DataManager::MapsUpdated.Add([&](int v) {
    seen.push_back("maps " + std::to_string(v) + " stored " + std::to_string(Prefs::GetInt("Mapsown")));
  });
  DataManager::IntAdsUpdated.Add([&](int v) { seen.push_back("intads " + std::to_string(v)); });
  d.AddMaps(1);
  d.RemoveIntAds(3);
  d.AddIntAds(2);
  // The next AddMaps still reaches the store, making 6, but leaves no entry in the list.
  DataManager::MapsUpdated.Remove(id);
  d.AddMaps(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"maps 5 stored 5", "intads 0", "intads 2"}));
  EXPECT_EQ(Prefs::GetInt("Mapsown"), 6);
  EXPECT_EQ(Prefs::GetInt("IntAds"), 2);
  EXPECT_TRUE(Prefs::Store().hasUnsavedChanges());  // no flush of its own

  // Each counter under its own key.
  d.AddFreeAdNumber(10);
  d.RemoveFreeAdNumber(1);
  d.AddCheckForADS(2);
  d.AddMissions(1);
  d.AddVehicle(3);
  d.AddX2Coins(1);
  // The default of 10, plus 10, minus 1.
  EXPECT_EQ(Prefs::GetInt("FreeAdsNumber"), 19);
  EXPECT_EQ(Prefs::GetInt("CheckForAds"), 2);
  EXPECT_EQ(Prefs::GetInt("Mis"), 1);
  EXPECT_EQ(Prefs::GetInt("Vehicleown"), 3);
  EXPECT_EQ(Prefs::GetInt("x2Coin"), 1);
  // The event is static and outlives this test, while its handler holds a reference to the local
  // list; replacing the event drops that handler before the list is gone.
  DataManager::IntAdsUpdated = game::CounterEvent();
}

TEST_F(DataManagerTest, ALaterSceneKeepsTheFirstManagerAndDoesNotReload) {
  e.LoadSceneNow("A");
  e.RunFrame();
  DataManager* first = DataManager::Instance.get();
  first->AddX2Coins(5);
  Prefs::SetInt("x2Coin", 40);  // changed behind the manager's back: never read again
  e.LoadScene("B");
  e.RunFrame();  // the load happens at the end of this frame
  // Counted before another frame runs, so the second manager may not linger even for one.
  EXPECT_EQ(FindObjectsOfType<DataManager>().size(), 1u);  // the copy is out of play at once
  e.RunFrame();
  EXPECT_EQ(DataManager::Instance.get(), first);
  EXPECT_EQ(first->X2Coins(), 5);
  EXPECT_EQ(first->FreeAdNumber(), 10);
  // Walks the engine's objects one by one, a second count that does not rely on the type search
  // above.
  int managers = 0;
  e.ForEachObject([&](GameObject* g) { managers += g->GetComponent<DataManager>() != nullptr; });
  EXPECT_EQ(managers, 1);
  // Living in the persistent scene is what carries the manager across scene loads.
  EXPECT_EQ(first->gameObject().scene(), &e.persistentScene());
}
