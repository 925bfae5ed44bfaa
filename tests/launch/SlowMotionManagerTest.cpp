#include <gtest/gtest.h>

#include "launch/BadLogic.h"
#include "launch/SlowMotionManager.h"
#include "platform/core/Engine.h"

namespace {

using engine::Time;
using game::BadLogic;
using game::SlowMotionManager;

struct SlowMotionFixture : ::testing::Test {
  engine::Engine e;
  SlowMotionManager* slow = nullptr;
  void SetUp() override {
    BadLogic::pause = false;
    slow = engine::GameObject::Create("SlowMotion")->AddComponent<SlowMotionManager>();
    slow->timeScale = 1;
    slow->timeSacleOnHit = 0.25f;
    slow->realtimeCDOnHit = 0.5f;
    e.RunFrame();
  }
  void TearDown() override { BadLogic::pause = false; }
  // Real seconds from now until slow motion ends.
  double RealSecondsUntilNormal() {
    double begin = Time::unscaledTime();
    e.RunUntil([&] { return !slow->slowOnHit; }, 600);
    return Time::unscaledTime() - begin;
  }
};

TEST_F(SlowMotionFixture, PublishesItselfAndHoldsTheNormalScale) {
  EXPECT_EQ(SlowMotionManager::Instance.get(), slow);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(SlowMotionFixture, OneHitSlowsForOneRealWindow) {
  slow->_SlowOnHit();
  e.RunFrame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.25f * 0.02f);
  // The window is real time: slow motion does not stretch it.
  EXPECT_NEAR(RealSecondsUntilNormal(), 0.5 - 1.0 / 60, 1.5 / 60);
  EXPECT_EQ(slow->countSlowOnHit, 0);
  EXPECT_EQ(slow->countSlowOnHitLate, 0);
  e.RunFrame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(SlowMotionFixture, HitsInsideAWindowBuyExactlyOneMoreWindow) {
  slow->_SlowOnHit();
  e.RunFrames(6);
  slow->_SlowOnHit();
  e.RunFrames(6);
  slow->_SlowOnHit();
  EXPECT_EQ(slow->countSlowOnHit, 3);
  EXPECT_EQ(slow->countSlowOnHitLate, 1);  // no second cool-down was started
  // 12 frames of the first window are gone; the rest of it plus one clean window remain.
  EXPECT_NEAR(RealSecondsUntilNormal(), 1.0 - 12.0 / 60, 1.5 / 60);
}

TEST_F(SlowMotionFixture, PauseLeavesTheTimeScaleAndStepAlone) {
  slow->_SlowOnHit();
  BadLogic::pause = true;
  Time::setTimeScale(0);
  Time::setFixedDeltaTime(0.02f);
  e.RunFrames(3);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  BadLogic::pause = false;
  e.RunFrame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
}

// Again and reset start the next game at normal speed, even behind the paused results panel; the
// last game's cool-down is gone and cannot end a new window early.
TEST_F(SlowMotionFixture, EndingItRestoresNormalSpeedAndDropsTheCoolDown) {
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "playing");
    slow->_SlowOnHit();
    e.RunFrames(20);
    BadLogic::pause = paused;
    if (paused) Time::setTimeScale(0);
    slow->EndSlowMotion();
    EXPECT_FALSE(slow->slowOnHit);
    EXPECT_EQ(slow->countSlowOnHit, 0);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), paused ? 0.0f : 1.0f) << "whoever paused keeps the scale";
    BadLogic::pause = false;
    e.RunFrame();
    slow->_SlowOnHit();  // a hit of the new game gets a whole window
    EXPECT_NEAR(RealSecondsUntilNormal(), 0.5, 1.5 / 60);
  }
}

}  // namespace
