#include <gtest/gtest.h>

#include "LaunchScene.h"

namespace {

using launchtest::LaunchScene;

// Without gravity a dummy released with no push stays exactly still, so the watch's timing is
// the only thing that moves.
struct StillDummy : ::testing::Test {
  LaunchScene s;
  void SetUp() override {
    engine::Physics2D::setGravity({0, 0});
    s.Launch(0);
  }
  // Frames until the countdown widget shows this text (or the limit).
  int FramesUntilCountdown(const std::string& text, int limit = 400) {
    int n = 0;
    while (n < limit && !(s.countdown->enabled() && s.countdown->text() == text)) {
      s.e.RunFrame();
      ++n;
    }
    return n;
  }
};

TEST_F(StillDummy, CountsDownThreeTwoOneAndResetsAGameWithoutPoints) {
  engine::Ref<game::PlayerMovement> dummy = s.dummy();
  EXPECT_FALSE(s.countdown->enabled());
  int three = FramesUntilCountdown("3");
  EXPECT_NEAR(three, 30, 1);  // after half a second of stillness
  EXPECT_FALSE(dummy->dame);
  EXPECT_FALSE(s.follow->enabled());
  EXPECT_NEAR(three + FramesUntilCountdown("2"), 90, 1);
  EXPECT_NEAR(three + 60 + FramesUntilCountdown("1"), 150, 2);
  // The game ends after 3.4 s; with no points it is simply reset: a fresh dummy waits.
  int end = s.e.frameCount();
  ASSERT_TRUE(s.e.RunUntil([&] { return !dummy; }, 200));
  EXPECT_NEAR(s.e.frameCount() - end, 204 - 150, 3);
  ASSERT_TRUE(s.dummy());
  EXPECT_FALSE(s.dummy()->checking);
  EXPECT_FALSE(s.countdown->enabled());
  EXPECT_TRUE(game::BadLogic::playing);  // only a scored end clears it
  EXPECT_FALSE(game::BadLogic::pause);
}

TEST_F(StillDummy, AScoredGameEndsAndHandsOverToTheResults) {
  s.score->SetScore(50);
  game::PlayerMovement* dummy = s.dummy();
  ASSERT_TRUE(s.e.RunUntil([&] { return !dummy->checking; }, 300));
  EXPECT_NEAR(s.e.frameCount() - 1, 204, 2);  // launched after frame 1
  EXPECT_FALSE(game::BadLogic::playing);
  EXPECT_TRUE(game::BadLogic::pause);  // the results panel is up
  EXPECT_FALSE(s.control->btnReset->activeSelf());
  EXPECT_FALSE(s.bar->gameObject().activeSelf());
  EXPECT_FALSE(s.countdown->enabled());
  EXPECT_FALSE(dummy->dame);
  EXPECT_EQ(s.dummy(), dummy);  // no reset
}

TEST_F(StillDummy, OneFastFrameRestartsTheWatch) {
  game::PlayerMovement* dummy = s.dummy();
  FramesUntilCountdown("2");
  dummy->rg2d->setVelocity({3, 0});
  s.e.RunFrame();
  EXPECT_FLOAT_EQ(dummy->timer, 3.0f);
  EXPECT_TRUE(dummy->dame);
  EXPECT_FALSE(s.countdown->enabled());
  EXPECT_TRUE(s.follow->enabled());
  // Kept moving, it never ends the game.
  s.e.RunFrames(400);
  EXPECT_TRUE(dummy->checking);
  dummy->rg2d->setVelocity({0, 0});
  dummy->rg2dchils[1]->setVelocity({0, 0});
  EXPECT_NEAR(FramesUntilCountdown("3"), 30, 2);
}

TEST(Flips, OnePassThroughTheBandBelowAFullTurnAfterBeingWellAway) {
  struct Case {
    const char* what;
    std::vector<float> angles;
    float flips;
  };
  for (const Case& c : std::vector<Case>{
           {"a backward tilt from upright counts: the latch starts open", {0, 359}, 1},
           {"rocking in the band counts once", {0, 359, 355, 359, 356, 359.5f}, 1},
           {"a forward turn", {0, 90, 180, 270, 359, 10}, 1},
           {"two turns", {0, 90, 180, 270, 359, 90, 180, 270, 359}, 2},
           {"a backward turn after the first tilt", {0, -1, -90, -180, -270, -361}, 2},
           {"up to 300 degrees is not far enough away", {359, 300.5f, 359}, 1},
           {"down to 50 degrees is not far enough away", {359, 49.5f, 359}, 1},
           {"358 is outside the band", {357.9f, 0, 357.9f}, 0},
       }) {
    LaunchScene s(1);
    engine::Transform& root = s.dummy()->transform();
    for (float a : c.angles) {
      root.setRotation(a);
      s.e.RunFrame();
    }
    EXPECT_FLOAT_EQ(s.dummy()->angleMove, c.flips) << c.what;
  }
}

}  // namespace
