// Missions: the draw, progress over games with its rounding, the reward paid once, the banner.
#include <gtest/gtest.h>

#include "FlowScene.h"

using namespace engine;
using flowtest::FlowScene;

namespace {
// Game state is static and would outlive a test, so it is cleared before each one. Stored values
// such as the 40 coins below are set after this and before the FlowScene is built.
struct MissionControlTest : ::testing::Test {
  void SetUp() override { flowtest::FreshRun(); }

  // Replaces the drawn mission with a known one.
  static void Give(game::MissionControl& m, int kind, int target, int reward) {
    // The fields are set directly instead of drawing until a suitable mission turns up, then
    // setInfoMission puts them on the banner. The text says AIR whatever the kind, which is why
    // the bone mission further down is expected to read "AIR 20 SECONDS!".
    m.indexMission = kind;
    m.tempMission = {"AIR " + std::to_string(target) + " SECONDS!", reward, target};
    m.infoMission = m.tempMission.infoMission;
    m.coinComplete = reward;
    m.valueComplete = target;
    m.curValue = 0;
    m.setInfoMission();
  }
};
}  // namespace

TEST_F(MissionControlTest, DrawsOneOfThreeKindsWithinTheirRanges) {
  FlowScene s;
  game::MissionControl& m = *s.mission.control;
  bool seen[4] = {};
  for (int i = 0; i < 300; ++i) {
    m.RefeshMission();
    const int v = m.valueComplete, c = m.coinComplete;
    // Marks the kind as drawn; index 0 stays unused because kinds run from 1 to 3.
    seen[m.indexMission] = true;
    switch (m.indexMission) {
      case 1:
        EXPECT_TRUE(v >= 12 && v < 50 && c >= 50 && c < 250) << v << " " << c;
        EXPECT_EQ(m.infoMission, "BONE BREAKING " + std::to_string(v) + " TIMES!");
        break;
      case 2:
        EXPECT_TRUE(v >= 10 && v < 30 && c >= 60 && c < 300) << v << " " << c;
        EXPECT_EQ(m.infoMission, "FLIP " + std::to_string(v) + " TIMES!");
        break;
      case 3:
        EXPECT_TRUE(v >= 8 && v < 30 && c >= 100 && c < 360) << v << " " << c;
        EXPECT_EQ(m.infoMission, "AIR " + std::to_string(v) + " SECONDS!");
        break;
      default: ADD_FAILURE() << "kind " << m.indexMission;
    }
    EXPECT_EQ(m.status, "(0/" + std::to_string(v) + ")");
    EXPECT_EQ(m.curValue, 0);
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST_F(MissionControlTest, ProgressRoundsHalvesToEvenBeforeTheTargetIsCompared) {
  struct Case {
    float air;
    int target;
    bool completes;
    const char* status;
  };
  // Rounding halves up would give 9 for 8.5 and 7 for 6.5 and complete both of those missions; to
  // even, they give 8 and 6 and fall one short.
  for (Case c : {Case{7.5f, 8, true, "(8/8)"}, {8.5f, 9, false, "(8/9)"}, {6.5f, 7, false, "(6/7)"}}) {
    flowtest::FreshRun();
    FlowScene s;
    game::MissionControl& m = *s.mission.control;
    Give(m, 3, c.target, 150);
    // Drops the lines from scene start, so the message looked for below can only come from this
    // check.
    s.log.clear();
    m.SetCurValue(3, 4, c.air);  // an air-time mission counts only the air time
    SCOPED_TRACE(testing::Message() << c.air << " against " << c.target);
    EXPECT_EQ(m.completed, c.completes);
    EXPECT_EQ(s.mission.banner->txtStatic->text(), c.status);
    EXPECT_EQ(m.lastCheck.status, c.status);
    EXPECT_EQ(m.lastCheck.completed, c.completes);
    EXPECT_TRUE(s.Logged(c.completes ? "Mission Complete" : "Mission not complete"));
    EXPECT_EQ(s.data().Missions(), c.completes ? 1 : 0);
    EXPECT_EQ(game::CoinManager::coin, c.completes ? 150 : 0);
  }
}

TEST_F(MissionControlTest, ProgressAddsUpOverGamesOfTheScene) {
  FlowScene s;
  game::MissionControl& m = *s.mission.control;
  // The sum must keep its fractions: 5.4 shows as 5, yet 5.4 + 6.2 = 11.6 reaches 12. Adding to
  // the rounded 5 would give 11.2, which rounds to 11 and misses the target.
  Give(m, 2, 12, 80);
  s.EndGame(500, 1, 2, 5.4f);  // five flips and a bit
  EXPECT_FALSE(m.completed);
  EXPECT_EQ(m.status, "(5/12)");
  s.hud->ClickAgain();
  s.EndGame(500, 1, 2, 6.2f);  // 11.6 rounds to 12
  EXPECT_TRUE(m.completed);
  // Read from lastCheck, because completing a mission draws the next one at once and resets
  // curValue.
  EXPECT_EQ(m.lastCheck.progress, 12);
}

TEST_F(MissionControlTest, ACompletedMissionPaysOnceShowsDoneAndTheRestartShowsTheNext) {
  Prefs::SetInt("COIN", 40);
  FlowScene s;
  game::MissionControl& m = *s.mission.control;
  game::MissionManager& banner = *s.mission.banner;
  Give(m, 1, 20, 200);
  s.EndGame(100, 0, 25, 0);  // 25 bones against 20
  // Stored coins, the game's own earnings and the reward. The earnings are read from the score
  // manager, so this test doesn't depend on the coin rate.
  const int paid = 40 + s.score->coinEarned + 200;

  EXPECT_EQ(game::CoinManager::coin, paid);
  EXPECT_EQ(Prefs::GetInt("COIN"), paid);
  EXPECT_FALSE(Prefs::Store().hasUnsavedChanges());
  EXPECT_EQ(s.txtCoin->text(), std::to_string(paid));
  EXPECT_EQ(Prefs::GetInt("Mis"), 1);
  // The banner still shows the finished mission, in the completed colour.
  EXPECT_EQ(banner.txtInfoMission->text(), "AIR 20 SECONDS!");
  EXPECT_EQ(banner.txtCoinCompleted->text(), "200");
  EXPECT_EQ(banner.txtStatic->text(), "(25/20)");
  EXPECT_EQ(banner.txtStatic->color, banner.colorCompleted.ToColor());
  EXPECT_TRUE(banner.animator->IsInState("ShowEnd"));
  // The next mission is drawn already, at no progress: the excess is not carried over.
  EXPECT_EQ(m.curValue, 0);
  // Kept before Again is pressed, to prove that the restart shows the mission already drawn and
  // doesn't draw another.
  const std::string next = m.infoMission;

  ASSERT_TRUE(s.Tap(s.results.again));
  EXPECT_EQ(banner.txtInfoMission->text(), next);
  EXPECT_EQ(banner.txtStatic->text(), "(0/" + std::to_string(m.valueComplete) + ")");
  EXPECT_EQ(banner.txtStatic->color, Color::White());

  // A game that scores nothing towards the new mission does not pay the old one again.
  s.EndGame(50);
  // The wallet can be compared exactly because 50 damage is too little to earn a coin.
  EXPECT_EQ(game::CoinManager::coin, paid);
  EXPECT_EQ(s.data().Missions(), 1);
}
