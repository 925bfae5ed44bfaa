// Parts breaking off and being counted, dust on landing, and smoke from spinning wheels.
#include <gtest/gtest.h>

#include <vector>

#include "VehicleScene.h"
#include "menu/SoundScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

using namespace engine;
using vehicletest::CartSettings;
using vehicletest::VehicleScene;

// Spawns carts in a VehicleScene, runs frames and checks which parts broke and how many dust, gear
// or smoke effects are in use. Break forces and rotation go into CartSettings before the scene is
// built. Some dust tests call the collision handler by hand, while the smoke tests turn the wheels
// with their joint motors. Time is counted in frames, 60 to a second.
TEST(VehicleBreakage, EachBrokenPartCountsOnceAndComesLooseWhereItIs) {
  struct Case {
    const char* what;
    float wheelBreak, basketBreak;
    float broken;
  };
  // An infinite limit never gives way and 0.001 does so under the cart's ordinary load; the full
  // count of 3 is two wheels and the basket.
  const Case cases[] = {{"nothing breaks", Mathf::Infinity, Mathf::Infinity, 0},
                        {"the basket", Mathf::Infinity, 0.001f, 1},
                        {"everything", 0.001f, 0.001f, 3}};
  for (const Case& c : cases) {
    CartSettings settings;
    settings.wheelBreakForce = c.wheelBreak;
    settings.basketBreakForce = c.basketBreak;
    VehicleScene s(settings);
    game::VehiclesMovement* v = s.Spawn();
    s.e.RunFrames(5);
    game::WheelScript* basket = v->wheelScripts[2].get();
    Vec3 where = basket->transform().position();
    s.e.RunFrames(60);
    EXPECT_EQ(v->CountBreakVehicles(), c.broken) << c.what;
    // Asking must not change the count: a part already counted is not added again.
    EXPECT_EQ(v->CountBreakVehicles(), c.broken) << c.what << ", asked again";
    EXPECT_EQ(basket->checkVehibreak(), c.basketBreak < 1) << c.what;
    if (c.basketBreak < 1) {
      EXPECT_EQ(basket->gameObject().parent(), nullptr) << c.what;
      EXPECT_LT(basket->transform().position().y, where.y) << c.what << ": a free part falls";
    }
    // No game sound in this scene: the parts break silently, without a gear burst.
    EXPECT_EQ(VehicleScene::Busy(s.gears), 0) << c.what;
  }
}

TEST(VehicleDust, AtMostOnePuffEveryTwoSecondsOfLandingsOnAPlatform) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  GameObject* crate = GameObject::Create("crate");
  // Calls the handler directly, so the time between two landings is exactly the frames run between
  // them.
  auto landOn = [&](GameObject* what) {
    Collision2D c;
    c.gameObject = what;
    c.contacts.push_back({{1, 0}, {0, 1}, 0});
    v->OnCollisionEnter2D(c);
  };
  landOn(crate);
  EXPECT_EQ(VehicleScene::Busy(s.dust), 0);  // not a platform
  landOn(s.floor);
  EXPECT_EQ(VehicleScene::Busy(s.dust), 1);
  s.e.RunFrames(60);  // 1 s
  landOn(s.floor);
  EXPECT_EQ(VehicleScene::Busy(s.dust), 1);
  // 60 and 66 frames make 2.1 s since the first puff. The landing at 1 s raised nothing and must
  // not restart the wait, or only 1.1 s would have passed here.
  s.e.RunFrames(66);
  landOn(s.floor);
  EXPECT_EQ(VehicleScene::Busy(s.dust), 2);
}

TEST(VehicleDust, ALaunchedVehicleThatLandsOnItsBodyRaisesDust) {
  CartSettings upsideDown;
  upsideDown.rotation = 180;  // the body lands first, not the wheels
  upsideDown.contactRg = false;
  VehicleScene s(upsideDown);
  // Moved before Spawn, which places the cart there; from this height it falls onto its upturned
  // body.
  s.spawner->posSpawn[0]->transform().setPosition({0, 3});
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrame();
  v->_MoveVehicles(0);
  s.e.RunFrames(60);
  EXPECT_EQ(VehicleScene::Busy(s.dust), 1);
}

namespace {
// Turns the wheels through their motors without launching the vehicle, so smoke can be tested on a
// cart standing on the ground.
void SpinParked(game::VehiclesMovement* v, float degreesPerSecond) {
  for (auto& joint : v->wheelJonit2D) {
    joint->setMotorSpeed(degreesPerSecond);
    joint->setUseMotor(true);
  }
}
}  // namespace

TEST(VehicleSmoke, OnlyAWheelSpinningFasterThanTenDegreesASecondOnTheGroundSmokes) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  auto* smoke = v->wheelScripts[0]->GetComponent<game::SmokeSteamManager>();
  s.e.RunFrames(5);
  EXPECT_FALSE(smoke->parS->IsPlaying());
  EXPECT_FALSE(smoke->enablePars);  // the probe finds the ground under the parked wheel

  SpinParked(v, 8);
  s.e.RunFrames(10);
  // Shows that the wheel really turns at about 8, so the missing smoke comes from the limit of 10
  // and not from a still wheel.
  EXPECT_NEAR(smoke->wheel2D->jointSpeed(), 8, 0.5);
  EXPECT_FALSE(smoke->parS->IsPlaying());

  SpinParked(v, 30);
  s.e.RunFrames(10);
  EXPECT_TRUE(smoke->parS->IsPlaying());
  // Restarting the effect each frame would put its time back to the beginning, so a growing time
  // proves it was left running.
  float playedFor = smoke->parS->time();
  s.e.RunFrames(10);
  EXPECT_GT(smoke->parS->time(), playedFor);  // a playing smoke is not restarted
}

TEST(VehicleSmoke, TheFirstFrameInTheAirLetsTheSmokeGoForGood) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  auto* smoke = v->wheelScripts[0]->GetComponent<game::SmokeSteamManager>();
  SpinParked(v, 300);
  s.e.RunFrames(5);
  ASSERT_TRUE(smoke->parS->IsPlaying());
  // A Ref reads as empty once its object is destroyed, which the last check of this test relies
  // on.
  Ref<GameObject> puff = &smoke->parS->gameObject();

  v->transform().setPosition(v->transform().position() + Vec3(0, 3));
  s.e.RunFrames(2);
  // Despite its name, true here means that the probe no longer finds ground under the wheel.
  EXPECT_TRUE(smoke->enablePars);
  EXPECT_EQ(puff->parent(), nullptr);  // left behind in the world
  EXPECT_TRUE(puff->activeSelf());
  s.e.RunFrames(62);
  EXPECT_FALSE(puff->activeSelf());

  // Back on the ground with the motors still at 300, which made smoke before; the detached puff
  // must stay off all the same.
  v->transform().setPosition(v->transform().position() + Vec3(0, -3));
  s.e.RunFrames(10);
  EXPECT_FALSE(puff->activeSelf());  // it does not come back
  // The puff is no longer a child of the vehicle, yet removing the vehicle must destroy it too.
  v->RemoveOb();
  s.e.RunFrame();
  EXPECT_FALSE(puff);
}

TEST(VehicleSmoke, AWheelThatBrokeOffStopsItsSmoke) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  auto* smoke = v->wheelScripts[0]->GetComponent<game::SmokeSteamManager>();
  SpinParked(v, 300);
  s.e.RunFrames(5);
  ASSERT_TRUE(smoke->parS->IsPlaying());
  Object::Destroy(smoke->wheel2D.get());  // the joint is gone, as after a break
  s.e.RunFrames(2);
  EXPECT_FALSE(smoke->parS->IsPlaying());
}

TEST(VehicleBreakage, WithTheGameSoundAPartCrunchesAndBurstsGearsOnce) {
  CartSettings settings;
  settings.basketBreakForce = 0.001f;
  VehicleScene s(settings);
  s.e.AddSystem<AudioSystem>();
  GameObject* audio = GameObject::Create("Sound");
  auto* sound = audio->AddComponent<game::SoundScript>();
  for (size_t i = 0; i < sound->ads.size(); ++i)
    sound->ads[i] = GameObject::Create("channel", audio)->AddComponent<AudioSource>();
  // As many samples as the sample rate, so the clip is far longer than the three frames (0.05 s)
  // run before isPlaying is checked.
  auto crunch = AudioClip::FromFloats("crunch", std::vector<float>(AudioClip::kSampleRate, 0.3f));
  // Both entries are the same clip, so it does not matter which one is played.
  sound->clipBeakVehicle = {crunch, crunch};
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrames(3);
  EXPECT_EQ(VehicleScene::Busy(s.gears), 1);
  EXPECT_TRUE(sound->ads[2]->isPlaying());
  s.e.RunFrames(60);
  EXPECT_EQ(VehicleScene::Busy(s.gears), 1);  // one part, one burst
  EXPECT_EQ(v->CountBreakVehicles(), 1);
}
