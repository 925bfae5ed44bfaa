// The crash behind the start menu: a catalogue vehicle sets off by itself with its rider turned, the crate explodes once with a
// blast only while the player has not pressed Play, the menu panel comes down at the strike and
// the intro starts at normal speed whatever the last game left.
#include <gtest/gtest.h>

#include "launch/SlowMotionIntro.h"
#include "menu/CheckIntro.h"
#include "launch/PlayerMovement.h"
#include "menu/HomeWorld.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "vehicles/VehiclesMovement.h"

using namespace hometest;

namespace {
game::CheckIntro& Crate() { return *FindObjectOfType<game::CheckIntro>(); }
game::VehiclesMovement& Vehicle() { return *FindObjectOfType<game::VehiclesMovement>(); }
bool WaitForStrike(HomeWorld& w) {
  return w.e.RunUntil([] { return Crate().play; }, 6 * 60);
}
}  // namespace

class MenuIntroTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshInstall(); }
};

TEST_F(MenuIntroTest, TheVehicleCrashesIntoTheCrateByItselfAndTheMenuComesDown) {
  HomeWorld w;
  Animator* panel = w.Find("Canvas/MenuPanel").GetComponent<Animator>();
  EXPECT_TRUE(panel->IsInState("Start")) << "the panel waits above the screen";
  // An ordinary vehicle of the catalogue, flagged as the intro's, its rider turned back.
  game::VehiclesMovement& vehicle = Vehicle();
  EXPECT_TRUE(vehicle.intro);
  EXPECT_EQ(vehicle.gameObject().name(), "Vehicle JEEP SUVS");
  Ref<game::PlayerMovement> rider = vehicle.playerMovenent;
  ASSERT_TRUE(rider);
  EXPECT_TRUE(rider->intro);
  EXPECT_FLOAT_EQ(rider->transform().rotation(), -120);
  const float startX = rider->rg2d->position().x;
  ASSERT_TRUE(WaitForStrike(w)) << "the vehicle never reached the crate";
  EXPECT_GT(Time::unscaledTime(), 0.5);
  EXPECT_TRUE(Crate().pars->IsPlaying());
  EXPECT_EQ(w.Started(7), (std::vector<std::string>{"blast"}));
  w.e.RunFrame();
  EXPECT_TRUE(panel->IsInState("Show"));
  // The rider is thrown on over the crate, and time all but stops behind the menu.
  ASSERT_TRUE(w.e.RunUntil([] { return game::SlowMotionIntro::Instance->locked; }, 60));
  w.RunSeconds(1.5f);
  EXPECT_LT(Time::timeScale(), 0.01f);
  EXPECT_TRUE(panel->IsInState("Shown"));
  ASSERT_TRUE(rider);
  EXPECT_GT(rider->rg2d->position().x, startX + 5);
  // However often the wreck touches the crate, it exploded once.
  EXPECT_EQ(w.Started(7).size(), 1u);
}

TEST_F(MenuIntroTest, TheBlastIsQuietOnceThePlayerPressedPlayButTheParticlesStillFly) {
  HomeWorld w;
  game::StartManager::Instance->clickPlay();  // as the Play button does
  ASSERT_TRUE(WaitForStrike(w));
  EXPECT_TRUE(Crate().pars->IsPlaying());
  EXPECT_TRUE(w.Started(7).empty());
}

TEST_F(MenuIntroTest, ComingBackToTheMenuStartsTheIntroAtNormalSpeedWhateverSlowMotionWasLeft) {
  HomeWorld w;
  ASSERT_TRUE(WaitForStrike(w));
  w.e.RunFrames(30);
  ASSERT_LT(Time::timeScale(), 0.01f);  // this visit's own intro has all but stopped time
  w.e.LoadScene("Home");
  w.e.RunFrame();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Crate().play);
  EXPECT_TRUE(WaitForStrike(w));
}
