/*
 * Drives the launch controller through presses, arrow clicks, resets and mode changes, and checks
 * what the player would see: the bar, the buttons, the pose markers and the dummy. Each test
 * builds its own LaunchScene, acts on its control object and runs engine frames so the effects can
 * settle. Holding the button moves the bar, and releasing it turns the bar's fill into the ratio
 * handed to the dummy. The last test swaps the dummy for a recording vehicle and follows the same
 * calls to it.
 */
#include <gtest/gtest.h>

#include "LaunchScene.h"
#include "vehicles/VehiclesCreatePlayer.h"
#include "vehicles/VehiclesManager.h"
#include "vehicles/VehiclesMovement.h"

namespace {

using launchtest::LaunchScene;

// Bar fill after holding the launch button for this many frames (60 fps, one-second strokes):
// up in 60 frames, held full until it turns at frame 70, down by frame 130, held empty until it
// turns at frame 140, then up again.
struct BarCase {
  // Counted from the press, not from the previous case.
  int frames;
  float fill;
};

TEST(PowerBar, RisesHoldsFallsHoldsAndRisesAgain) {
  LaunchScene s;
  s.control->OnStartPress();
  int frame = 0;
  // The first element names its type because the loop deduces the list's type from it; the bare
  // braces after it then convert.
  for (BarCase c : {BarCase{30, 0.5f}, {60, 1.0f}, {65, 1.0f}, {69, 1.0f}, {100, 0.5f},
                    {130, 0.0f}, {135, 0.0f}, {139, 0.0f}, {170, 0.5f}}) {
    // One press spans all cases, so only the difference is run: from 60 to 65 that is 5 frames.
    // The list must therefore stay in ascending order.
    s.e.RunFrames(c.frames - frame);
    frame = c.frames;
    EXPECT_NEAR(s.bar->fillAmount(), c.fill, 0.02f) << "after " << c.frames << " frames";
  }
  EXPECT_TRUE(s.control->isUp);
}

TEST(PowerBar, ReleaseFixesTheRatioAndLaunches) {
  struct Release {
    int holdFrames;
    float ratio;
    const char* logLine;  // nullptr: not checked exactly
  };
  for (Release r : {Release{0, 0.0f, "ratio = 0"}, {30, 0.5f, nullptr}, {65, 1.0f, "ratio = 1"},
                    {135, 0.0f, "ratio = 0"}}) {
    LaunchScene s;
    game::PlayerMovement* dummy = s.dummy();
    ASSERT_TRUE(dummy);
    s.Launch(r.holdFrames);
    EXPECT_NEAR(dummy->ratio, r.ratio, 0.02f) << "held " << r.holdFrames;
    if (r.logLine) {
      // Exact equality holds only where the bar rests at an end, as at 65 or 135 frames; the
      // half-way case gets the tolerance alone.
      EXPECT_FLOAT_EQ(dummy->ratio, r.ratio);
      EXPECT_NE(std::find(s.log.begin(), s.log.end(), r.logLine), s.log.end()) << r.logLine;
    }
    EXPECT_TRUE(game::BadLogic::playing);
    EXPECT_FALSE(s.control->pressing);
    EXPECT_FALSE(s.control->btnPlay->activeSelf());
    EXPECT_TRUE(s.control->btnReset->activeSelf());
    EXPECT_FALSE(s.control->btnView->activeSelf());
    EXPECT_TRUE(dummy->checking);
    EXPECT_FALSE(dummy->rg2d->isKinematic());
    s.e.RunFrame();
    EXPECT_TRUE(dummy->jump);  // pushed at the end of the release frame
  }
}

TEST(Poses, ArrowsWrapAroundAndRebuildTheDummy) {
  LaunchScene s(3);
  auto active = [&] {
    std::vector<bool> out;
    for (auto* m : s.markers) out.push_back(m->gameObject().activeSelf());
    return out;
  };
  EXPECT_EQ(s.control->maxIndexPose, 3);
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));

  engine::Ref<game::PlayerMovement> first = s.dummy();
  s.control->PrevPose();  // from the first pose to the last
  // A frame has to pass before the old dummy's Ref reads as empty.
  s.e.RunFrame();
  EXPECT_EQ(s.control->currentIndexPose, 2);
  EXPECT_EQ(active(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(first);  // the old dummy is gone, a new one stands in the new pose
  ASSERT_TRUE(s.dummy());
  EXPECT_EQ(s.dummy()->gameObject().name(), "Dummy2");
  // Still one target: the follower has dropped the old dummy as well as taken the new one.
  EXPECT_EQ(s.follow->targetCount(), 1);

  s.control->NextPose();  // from the last pose to the first
  EXPECT_EQ(s.control->currentIndexPose, 0);
  // Two steps with no frame between them, 2 to 0 to 1; the single frame below must still leave
  // just one dummy and one target.
  s.control->NextPose();
  EXPECT_EQ(s.control->currentIndexPose, 1);
  s.e.RunFrame();
  EXPECT_EQ(s.dummy()->gameObject().name(), "Dummy1");
  EXPECT_EQ(s.follow->targetCount(), 1);
}

TEST(Reset, KeepsThePoseAndStartsAFreshAttempt) {
  LaunchScene s(3);
  s.control->NextPose();
  s.e.RunFrame();
  s.Launch(30);
  s.e.RunFrames(5);
  engine::GameObject* arrow = s.markers[1]->gameObject().FindChild("arrow");
  EXPECT_FALSE(arrow->activeSelf()) << "no arrow is left pointing the way of a launch gone";
  // A Ref rather than a raw pointer, because it can still be tested after the reset has destroyed
  // the dummy.
  engine::Ref<game::PlayerMovement> launched = s.dummy();
  engine::Input::state().QueueKey(engine::KeyCode::R, true);  // the keyboard's reset
  s.e.RunFrame();
  engine::Input::state().QueueKey(engine::KeyCode::R, false);
  s.e.RunFrame();
  EXPECT_FALSE(launched);
  ASSERT_TRUE(s.dummy());
  EXPECT_EQ(s.dummy()->gameObject().name(), "Dummy1");
  EXPECT_EQ(s.control->currentIndexPose, 1);
  EXPECT_TRUE(s.dummy()->rg2d->isKinematic());
  EXPECT_TRUE(s.control->btnPlay->activeSelf());
  EXPECT_FALSE(s.control->btnReset->activeSelf());
  EXPECT_FLOAT_EQ(s.bar->fillAmount(), 0.0f);
  EXPECT_FALSE(game::BadLogic::playing);  // no game runs until the next launch
  EXPECT_TRUE(s.control->btnView->activeSelf()) << "the map view is offered again";
  EXPECT_TRUE(arrow->activeSelf()) << "and the way of the next launch";
  EXPECT_EQ(s.follow->targetCount(), 1);
}

TEST(Review, NeverShowsTheResetButton) {
  LaunchScene s(1);
  // Switched on by hand first, so that the check below proves the call hides it.
  s.control->btnReset->SetActive(true);
  s.control->ModeReivew(false);
  EXPECT_FALSE(s.control->btnPlay->activeSelf());
  EXPECT_FALSE(s.control->btnReset->activeSelf());
  s.control->ModeReivew(true);
  EXPECT_TRUE(s.control->btnPlay->activeSelf());
  EXPECT_FALSE(s.control->btnReset->activeSelf());
}

// A vehicle that only records what the launch controller asks of it.
struct RecordingVehicle : game::VehiclesMovement {
  int starts = 0, nextPoses = 0, prevPoses = 0;
  // Launch ratios run from 0 to 1, so -1 means no launch has reached the vehicle.
  float movedWith = -1;
  void _Start() override { ++starts; }
  void _MoveVehicles(float ratio) override { movedWith = ratio; }
  void NextPose() override { ++nextPoses; }
  void PrevPose() override { ++prevPoses; }
};

TEST(Riding, ArrowsGoToTheVehicleAndTheLaunchDrivesIt) {
  LaunchScene s(2);
  s.e.RegisterTemplate("Cart", [](engine::GameObject& root) { root.AddComponent<RecordingVehicle>(); });
  engine::GameObject* vehicles = engine::GameObject::Create("Vehicles");
  auto* spawner = vehicles->AddComponent<game::VehiclesCreatePlayer>();
  // Must match the template name registered above.
  spawner->_PlayerPref = {"Cart"};
  spawner->posSpawn = {engine::GameObject::Create("cart start", vehicles)};
  auto* catalogue = vehicles->AddComponent<game::VehiclesManager>();
  catalogue->vehicles_ = spawner;
  s.control->vehiclesManager = catalogue;
  engine::Ref<game::PlayerMovement> onFoot = s.dummy();
  s.control->isVehicles = true;
  s.control->click_Reset();
  s.e.RunFrame();
  EXPECT_FALSE(onFoot);
  // The cast gives null both for a missing vehicle and for one of another type, so the assertion
  // covers the two.
  auto* cart = dynamic_cast<RecordingVehicle*>(s.control->vehiclesMovement.get());
  ASSERT_TRUE(cart);
  EXPECT_EQ(cart->starts, 1);
  s.control->NextPose();
  s.control->PrevPose();
  s.control->PrevPose();
  EXPECT_EQ(cart->nextPoses, 1);
  EXPECT_EQ(cart->prevPoses, 2);
  // Had the arrows also moved the pose, one step forward and two back over two poses would end on
  // 1 (0, 1, 0, 1).
  EXPECT_EQ(s.control->currentIndexPose, 0);
  // 65 frames falls in the bar's hold at full, which makes the expected ratio exactly 1.
  s.Launch(65);
  EXPECT_FLOAT_EQ(cart->movedWith, 1.0f);
}

}  // namespace
