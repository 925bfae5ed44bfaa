// The eleven vehicle templates as the game builds them, and the shop of the game scene as the
// autoplay and the command line use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Economy.h"
#include "content/GameApp.h"
#include "content/MapBuilder.h"
#include "content/VehicleBuilder.h"
#include "content/VehiclePicker.h"
#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "vehicles/RigidbodyContact.h"
#include "vehicles/SmokeSteamManager.h"
#include "vehicles/VehicleLayers.h"
#include "vehicles/VehiclesCreatePlayer.h"
#include "vehicles/VehiclesManager.h"
#include "vehicles/VehiclesMovement.h"
#include "vehicles/WheelScript.h"

using namespace engine;
using game::VehiclesManager;

namespace {
// Runs the tests on the engine as the game sets it up, with preferences in memory. SetUp opens no
// scene, so each test loads the gallery or the main scene itself. The preferences come first, so
// that they are in place when the engine is created.
struct GameScene : ::testing::Test {
  std::unique_ptr<Engine> e;
  void SetUp() override {
    Debug::SetQuiet(true);
    Prefs::OpenInMemory();
    e = game::GameApp::CreateEngine({});
  }
  void TearDown() override { e.reset(); }
};
}  // namespace

TEST_F(GameScene, EveryVehicleParksWithItsRiderSeatedOnTheSeatLine) {
  const auto& data = game::VehicleCatalogueDef::Data();
  ASSERT_EQ(data.vehicles.size(), 11u);
  e->LoadSceneNow(game::VehicleBuilder::kGalleryScene);
  // The checks follow after thirty frames, so the riders must keep their seats while the
  // simulation runs, not just at the moment they are built.
  e->RunFrames(30);
  int seen = 0;
  for (int i = 0; i < VehiclesManager::kVehicleCount; ++i) {
    const std::string name(VehiclesManager::kNames[i]);
    GameObject* root = GameObject::Find(game::VehicleBuilder::TemplateName(name));
    ASSERT_NE(root, nullptr) << name;
    auto* v = root->GetComponent<game::VehiclesMovement>();
    ASSERT_TRUE(v && v->playerMovenent) << name;
    ++seen;
    EXPECT_FALSE(v->playerExit) << name << ": the rider crosses the seat line";
    EXPECT_TRUE(v->playerMovenent->withVehicles) << name;
    // Both hands are expected to hold on, hence at least two joints; the basket check below reads
    // the last of them.
    EXPECT_TRUE(v->contactARM && v->rgTemp && v->rgTemp->fixedJointARM.size() >= 2) << name;
    // The cart needs four poses because index 3 is the one that holds the basket. With three,
    // NextPose would wrap from 2 to 0 and never reach it.
    EXPECT_GE(v->maxIndexPose, name == "SUPER CART" ? 4 : 2) << name;
    EXPECT_FALSE(v->wheelJonit2D.empty()) << name;
    // The list of breakable parts holds the wheels and may hold other pieces too, so it can be
    // longer than the list of wheel joints but not shorter.
    EXPECT_GE(v->wheelScripts.size(), v->wheelJonit2D.size()) << name;
    ASSERT_EQ(v->directionEject.size(), 2u);
    // The eject push grows with the distance between these two points, so points lying close
    // together would barely move the rider.
    EXPECT_GT((v->directionEject[1]->transform().position() - v->directionEject[0]->transform().position()).magnitude(),
              1.0f)
        << name;
    for (auto* smoke : root->GetComponentsInChildren<game::SmokeSteamManager>())
      EXPECT_TRUE(smoke->wheel2D && smoke->parS && smoke->transCheck) << name;
    EXPECT_EQ(root->GetComponentsInChildren<game::SmokeSteamManager>().size(), v->wheelJonit2D.size()) << name;
    EXPECT_EQ(root->layer(), game::VehicleLayers::Vehicles()) << name;
    EXPECT_EQ(v->playerMovenent->gameObject().layer(), game::VehicleLayers::Player()) << name;
    for (auto& part : v->wheelScripts) {
      ASSERT_TRUE(part) << name;
      // A part hangs on one of two joints, and isWheel tells which one to read. The limits below
      // demand a joint that can break but is neither unbreakable nor very weak.
      const float limit = part->isWheel ? part->wheelJoint->breakForce() : part->fixedJoint->breakForce();
      EXPECT_TRUE(limit > 500 && limit < 10000) << name << " " << part->gameObject().name() << ": " << limit;
    }
    EXPECT_EQ(v->isChair, name == "POWER SEAT") << name;
    if (name == "SUPER CART") {
      EXPECT_NE(v->ShopcartContact.get(), v->rg2d.get());
      // Jumps to the pose before the wanted one. Setting the index alone seats nobody; NextPose
      // moves to 3 and seats a new rider, so rgTemp is read only afterwards.
      v->currentIndexPose = 2;
      v->NextPose();  // pose 3 holds the basket
      EXPECT_EQ(v->rgTemp->fixedJointARM.back()->connectedBody(), v->ShopcartContact.get());
    }
  }
  EXPECT_EQ(seen, 11);

  // Every seating pose crosses the seat line too.
  for (int i = 0; i < VehiclesManager::kVehicleCount; ++i) {
    const std::string name(VehiclesManager::kNames[i]);
    auto* v = GameObject::Find(game::VehicleBuilder::TemplateName(name))->GetComponent<game::VehiclesMovement>();
    v->currentIndexPose = 0;
    // Starts at 1 because pose 0 was checked above in the parked state. With four poses NextPose
    // runs three times and visits 1, 2 and 3 without wrapping.
    for (int pose = 1; pose < v->maxIndexPose; ++pose) {
      v->NextPose();
      e->RunFrames(2);
      EXPECT_FALSE(v->playerExit) << name << " pose " << pose;
    }
  }
}

TEST_F(GameScene, ThePickerBuysAndRidesWhatTheWalletCanPayAndSaysWhyNot) {
  // Only the saved count is set, and before the main scene opens; the live wallet has to take its
  // 700 from there.
  Prefs::SetInt("COIN", 700);
  game::GameApp::OpenMain(*e, 0);
  e->RunFrames(5);
  std::string why;
  EXPECT_FALSE(game::VehiclePicker::Pick(*e, "TANK", why));
  EXPECT_NE(why.find("no vehicle \"TANK\""), std::string::npos) << why;
  EXPECT_FALSE(game::VehiclePicker::Pick(*e, "BULLDOZERS", why));
  // Prices are read from the economy data, so they can be retuned without touching this test as
  // long as BULLDOZERS costs more than 700 and POWER SEAT at most 700.
  const game::Economy& prices = game::Economy::Get();
  EXPECT_EQ(why, "the BULLDOZERS costs " + std::to_string(prices.VehiclePrice("BULLDOZERS")) +
                     " coins and the wallet holds 700");

  ASSERT_TRUE(game::VehiclePicker::Pick(*e, "POWER SEAT", why)) << why;
  auto* control = game::PlayerControlManager::Instance.get();
  EXPECT_TRUE(control->isVehicles);
  EXPECT_EQ(VehiclesManager::Instance->indexVehicles, 1);
  // The pick paid for the vehicle as well as riding it; the two refusals before it must not have
  // taken any coins, or this sum would not match.
  EXPECT_EQ(game::CoinManager::coin, 700 - prices.VehiclePrice("POWER SEAT"));
  EXPECT_EQ(Prefs::GetInt("POWER SEATunlocked"), 1);
  // The vehicle starts at its own spawn point of the map.
  EXPECT_EQ(control->vehiclesMovement->gameObject().name(), game::VehicleBuilder::TemplateName("POWER SEAT"));

  ASSERT_TRUE(game::VehiclePicker::Pick(*e, "NONE", why)) << why;
  EXPECT_FALSE(control->isVehicles);
  EXPECT_TRUE(control->playerMovement);
}

TEST(VehicleStart, OnTheTopUnderTheLaunchStartInFromItsBackEdge) {
  game::MapDef map;
  map.name = "test";
  // Each block is a centre and a size. The tower spans x -17 to -7 with its top at -12 + 28 = 16;
  // the ledge spans y 29 to 31, above the start at 17; the street covers x -16 to 64 with its top
  // at 0. Tower and street both lie under x -9.5, and the higher top wins.
  map.blocks = {{{-12, -12}, {10, 56}}, {{-12, 30}, {10, 2}}, {{24, -20}, {80, 40}}};
  const float back = game::VehicleCatalogueDef::Data().spawnFromBackEdge;
  engine::Vec2 at = game::VehicleBuilder::StartOn(map, {-9.5f, 17});
  EXPECT_FLOAT_EQ(at.x, -17 + back);
  EXPECT_FLOAT_EQ(at.y, 16);  // the tower's top, not the ledge above the start nor the street below
  // x 200 lies beyond the street's right end at 64, so no block is below.
  engine::Vec2 nowhere = game::VehicleBuilder::StartOn(map, {200, 5});
  EXPECT_FLOAT_EQ(nowhere.x, 200);  // nothing under it: the launch start itself
}

// Parked at the start, a vehicle stands on its wheels: they touch the floor, not hovering over
// it (a gap of a few pixels under every wheel) nor sunk into it.
TEST_F(GameScene, EveryVehicleParksWithItsWheelsOnTheFloor) {
  e->LoadSceneNow(game::VehicleBuilder::kGalleryScene);
  e->RunFrames(60);
  const float floors[3] = {3.4f, -0.1f, -3.6f};
  for (int i = 0; i < VehiclesManager::kVehicleCount; ++i) {
    const std::string name(VehiclesManager::kNames[i]);
    auto* v = GameObject::Find(game::VehicleBuilder::TemplateName(name))->GetComponent<game::VehiclesMovement>();
    // The gallery parks four vehicles to a floor: indices 0 to 3 stand at 3.4, 4 to 7 at -0.1 and
    // 8 to 10 at -3.6.
    const float floor = floors[i / 4];
    float lowest = 1e9f;
    for (auto& part : v->wheelScripts) {
      if (!part->isWheel) continue;
      auto* tire = part->GetComponent<engine::Collider2D>();
      const engine::Vec3 c = part->transform().position();
      // Probes the collider in columns across the wheel, going upwards from 0.2 below the floor;
      // the first hit is that column's lowest point. Each column stops at the lowest hit so far,
      // since only a lower one matters. A wheel more than 0.3 above the floor is not hit, so if
      // none is, lowest stays at 1e9 and the check fails.
      for (float x = c.x - 0.5f; x <= c.x + 0.5f; x += 0.005f)
        for (float y = floor - 0.2f; y < std::min(lowest, floor + 0.3f); y += 0.002f)
          if (tire->OverlapPoint({x, y})) {
            lowest = std::min(lowest, y);
            break;
          }
    }
    // Accepts a lowest point from 0.005 below the floor to 0.015 above it; for the top row that is
    // 3.395 to 3.415.
    EXPECT_NEAR(lowest, floor + 0.005f, 0.01f) << name;
  }
}
