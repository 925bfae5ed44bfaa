#include <gtest/gtest.h>

#include "LaunchScene.h"
#include "hazards/MapConfigScript.h"
#include "platform/core/Input.h"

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
  EXPECT_FALSE(game::BadLogic::playing);  // the reset ended the game too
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

// A dummy that got away (past a side of the map or below it) or that never settles is scored at
// once: no game runs for ever.
TEST(GameEnd, LeavingTheMapOrRunningOutOfTimeEndsAScoredGameAtOnce) {
  for (bool away : {true, false}) {
    SCOPED_TRACE(away ? "left the map" : "never rests");
    LaunchScene s;
    engine::Physics2D::setGravity({0, 0});
    auto* map = engine::GameObject::Create("Map")->AddComponent<game::MapConfigScript>();
    map->boundLeft = -20;
    map->boundRight = 500;
    map->boundBottom = -10;
    s.control->click_Reset();  // a dummy placed on this map
    s.e.RunFrame();
    s.Launch(0);
    s.score->SetScore(50);
    game::PlayerMovement* dummy = s.dummy();
    dummy->rg2d->setVelocity({away ? -30.0f : 3.0f, 0});  // no drag: it keeps going
    dummy->rg2dchils[1]->setVelocity(dummy->rg2d->velocity());
    const double launched = engine::Time::time();
    ASSERT_TRUE(s.e.RunUntil([&] { return !dummy->checking; }, 60 * 60));
    if (away)
      EXPECT_LT(dummy->rg2d->transform().position().x, -20.0f + 0.5f + 1) << "ended right at the edge";
    else
      EXPECT_NEAR(engine::Time::time() - launched, dummy->maxGameSeconds, 0.05);
    EXPECT_FALSE(game::BadLogic::playing);
    EXPECT_TRUE(game::BadLogic::pause) << "the results panel is up";
    EXPECT_EQ(s.dummy(), dummy) << "scored, not reset";
  }
}

// The Space key's extra push is a developer's control: a release build has none, and nowhere
// does it move a dummy waiting for its launch.
TEST(SpaceKey, PushesOnlyALaunchedDummyAndOnlyInDebugBuilds) {
  LaunchScene s(1, 1.0f, 2000);
  engine::Physics2D::setGravity({0, 0});
  auto press = [&] {
    engine::Input::state().QueueKey(engine::KeyCode::Space, true);
    s.e.RunFrames(2);
    engine::Input::state().QueueKey(engine::KeyCode::Space, false);
    s.e.RunFrames(2);
  };
  press();
  EXPECT_TRUE(s.dummy()->rg2d->isKinematic()) << "the waiting dummy stays on its marker";
  EXPECT_FALSE(s.dummy()->checking);
  s.Launch(0);  // ratio 0: no push of its own
  s.e.RunFrames(3);
  press();
  const bool pushed = s.dummy()->rg2d->velocity().magnitude() > 0.01f;
  EXPECT_EQ(pushed, game::PlayerMovement::SpacePushEnabled());
#ifdef NDEBUG
  EXPECT_FALSE(pushed) << "a release build has no hidden control";
#endif
}

// The root's rotation is continuous: from one frame to the next it turned through every angle
// in between, however far that is.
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
           {"down to 50 degrees is not far enough away", {359, 409.5f, 359}, 1},
           {"358 is outside the band", {357.9f, 0, 357.9f}, 0},
           {"a fast forward spin jumps the band within a frame", {250, 500, 750}, 2},
           {"a fast backward spin, the first tilt included", {-250, -500, -750}, 3},
           {"one frame over two whole turns", {0, 725}, 2},
           {"rocking across upright counts once", {0, -3, 2, -4, 1, -2}, 1},
       }) {
    LaunchScene s(1);
    engine::Transform& root = s.dummy()->transform();
    for (float a : c.angles) {
      root.setRotation(a);
      s.e.RunFrame();
    }
    EXPECT_FLOAT_EQ(s.dummy()->angleMove, c.flips) << c.what;
    EXPECT_NEAR(s.dummy()->Turns(), c.angles.back() / 360.0f, 1e-4f) << c.what;
  }
}

}  // namespace
