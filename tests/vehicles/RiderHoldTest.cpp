// How a rider holds its vehicle: the holds pull it back or down only so hard, a hard crash tears
// them and throws the rider clear, a smooth ride keeps it seated.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/AutoPlayer.h"
#include "content/GameApp.h"
#include "content/VehicleBuilder.h"
#include "content/VehiclePicker.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "vehicles/RigidbodyContact.h"
#include "vehicles/VehicleLayers.h"
#include "vehicles/VehiclesMovement.h"

using namespace engine;
using game::RigidbodyContact;

namespace {

int Holding(const game::VehiclesMovement& v) {
  int n = 0;
  for (const auto& joint : v.rgTemp->fixedJointARM) n += joint && joint->enabled() && !joint->broken();
  return n;
}

}  // namespace

TEST(RiderHold, PullsOnlyBackOrDownInTheVehiclesFrameAndGivesBackWhatPassesTheLimit) {
  struct Case {
    Vec2 force;
    float vehicleDegrees;
    Vec2 pull;
  } cases[] = {
      {{300, 200}, 0, {0, 0}},       // pushed on and up: a seat does that freely
      {{-300, 200}, 0, {-300, 0}},   // held back
      {{-300, -200}, 0, {-300, -200}},
      {{0, 300}, 90, {0, 0}},        // a vehicle reared on its tail: the world's up is its forward
      {{0, -300}, 90, {0, -300}},    // ... the world's down its back
      {{300, 0}, 90, {300, 0}},      // ... and the world's forward its down
  };
  for (const Case& c : cases) {
    const Vec2 pull = RigidbodyContact::Pull(c.force, c.vehicleDegrees);
    EXPECT_NEAR(pull.x, c.pull.x, 0.01f) << c.force.x << "," << c.force.y << " at " << c.vehicleDegrees;
    EXPECT_NEAR(pull.y, c.pull.y, 0.01f) << c.force.x << "," << c.force.y << " at " << c.vehicleDegrees;
  }
  EXPECT_EQ(RigidbodyContact::ExcessImpulse({-400, 0}, 500, 0.02f).sqrMagnitude(), 0);
  const Vec2 excess = RigidbodyContact::ExcessImpulse({-600, -800}, 500, 0.02f);  // 1000 against 500
  EXPECT_NEAR(excess.x, -6, 1e-4f);
  EXPECT_NEAR(excess.y, -8, 1e-4f);
}

TEST(RiderHold, ASmoothRideKeepsTheRiderAndAWallThrowsItClear) {
  Debug::SetQuiet(true);
  Prefs::OpenInMemory();
  auto e = game::GameApp::CreateEngine({});
  e->LoadSceneNow(game::VehicleBuilder::kGalleryScene);
  e->RunFrames(30);
  // The last bike of the middle row has a road of its own (a map's grip) up to a wall.
  GameObject* bike = GameObject::Find(game::VehicleBuilder::TemplateName("SPORT BIKE"));
  ASSERT_NE(bike, nullptr);
  auto ground = [](const char* name, Vec2 at, Vec2 size) {
    GameObject* g = GameObject::Create(name);
    g->setLayer(game::VehicleLayers::Ground());
    g->transform().setPosition(at);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->setSize(size);
    box->setFriction(0.9f);
  };
  ground("road", {30, -0.35f}, {38, 0.5f});
  ground("wall", {47, 1.5f}, {1, 4});
  auto* v = bike->GetComponent<game::VehiclesMovement>();
  ASSERT_TRUE(v && v->rgTemp);
  const int holds = static_cast<int>(v->rgTemp->fixedJointARM.size());
  ASSERT_EQ(Holding(*v), holds);

  v->_MoveVehicles(1);
  float fastest = 0;
  for (int i = 0; i < 240; ++i) {
    e->RunFrame();
    fastest = std::max(fastest, v->rg2d->velocity().magnitude());
  }
  EXPECT_GT(fastest, 12) << "the bike drove off to full speed";
  EXPECT_LT(bike->transform().position().x, 44) << "still short of the wall";
  EXPECT_EQ(Holding(*v), holds) << "the start and a smooth ride kept every hold";
  EXPECT_FALSE(v->playerExit);

  float riderFastest = 0;
  for (int i = 0; i < 120; ++i) {
    e->RunFrame();
    if (Holding(*v) == 0)
      riderFastest = std::max(riderFastest, v->playerMovenent->rg2d->velocity().magnitude());
  }
  EXPECT_LT(v->rg2d->velocity().magnitude(), 3) << "the bike stopped at the wall";
  EXPECT_EQ(Holding(*v), 0) << "the crash tore every hold";
  EXPECT_TRUE(v->playerExit) << "the rider left the seat";
  EXPECT_GT(riderFastest, 5) << "the rider flew on when the bike stopped";
}

TEST(RiderHold, AFullPowerCrashWithoutEjectThrowsTheRiderOffAndScores) {
  struct Case {
    int map;
    const char* vehicle;
  } cases[] = {
      {1, "SUPER CART"},  // meets the kicker at the tower's edge, rears and falls back
      {2, "BULLDOZERS"},  // its rider used to lie in the cab, never scoring
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vehicle) + " on map " + std::to_string(c.map));
    Debug::SetQuiet(true);
    Prefs::OpenInMemory();
    Prefs::SetInt("COIN", 6000);
    auto e = game::GameApp::CreateEngine({});
    game::GameApp::OpenMain(*e, c.map);
    std::string why;
    ASSERT_TRUE(game::VehiclePicker::Pick(*e, c.vehicle, why)) << why;
    game::AutoPlayer player(*e, 0, 1.0f, 7);
    player.vehicle = c.vehicle;
    player.tapAgain = false;
    game::AutoplayResult result;
    ASSERT_TRUE(player.PlayGame(result));
    EXPECT_FALSE(result.ejected);
    EXPECT_TRUE(result.scored);
    game::PlayerControlManager* control = game::PlayerControlManager::Instance.get();
    ASSERT_TRUE(control && control->vehiclesMovement);
    EXPECT_TRUE(control->vehiclesMovement->playerExit) << "the rider left the seat";
    EXPECT_EQ(Holding(*control->vehiclesMovement), 0) << "the crash tore every hold";
  }
}
