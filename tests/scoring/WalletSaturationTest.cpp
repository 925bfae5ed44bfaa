// The wallet and the saved counters stop at the largest whole number instead of wrapping, and a
// stored balance no player can have is read as the nearest one that can be, with a log line.
#include <gtest/gtest.h>

#include <climits>

#include "FlowScene.h"

using namespace engine;
using flowtest::FlowScene;

namespace {
struct WalletSaturationTest : ::testing::Test {
  void SetUp() override { flowtest::FreshRun(); }
};

constexpr int kNearlyFull = INT_MAX - 10;
}  // namespace

TEST_F(WalletSaturationTest, DoublingAndAMissionRewardStopAtTheLargestBalance) {
  Prefs::SetInt("COIN", kNearlyFull);
  FlowScene s;
  game::MissionControl& m = *s.mission.control;
  m.indexMission = 1;  // bones, 20 of them, for 200 coins
  m.tempMission = {"BREAK 20 BONES!", 200, 20};
  m.coinComplete = 200;
  m.valueComplete = 20;
  m.curValue = 0;
  s.EndGame(2345, 0, 25, 0);  // 23 coins and the mission
  EXPECT_TRUE(m.completed);
  EXPECT_EQ(game::CoinManager::coin, INT_MAX);
  ASSERT_TRUE(s.Tap(s.results.doubleCoins));
  s.e.RunFrames(FlowScene::kSettle);
  EXPECT_EQ(s.data().X2Coins(), 1) << "the doubling happened";
  EXPECT_EQ(game::CoinManager::coin, INT_MAX);
  EXPECT_EQ(Prefs::Store().GetInt64("COIN"), INT_MAX) << "what is saved is the full wallet, not a wrapped one";
  EXPECT_EQ(s.txtCoin->text(), "2147483647");
}

TEST_F(WalletSaturationTest, ASavedCounterStopsAtTheLargestValue) {
  Prefs::SetInt("Mis", INT_MAX);
  Prefs::SetInt("FreeAdsNumber", INT_MIN + 1);
  FlowScene s;
  s.data().AddMissions(1);
  s.data().RemoveFreeAdNumber(5);  // the stored value was clamped to 0 on load
  EXPECT_EQ(s.data().Missions(), INT_MAX);
  EXPECT_EQ(Prefs::GetInt("Mis"), INT_MAX);
  EXPECT_EQ(s.data().FreeAdNumber(), -5);
  s.data().AddMissions(INT_MIN);  // a huge negative amount stops at the other end, too
  EXPECT_EQ(s.data().Missions(), -1);
}

TEST_F(WalletSaturationTest, ABalanceNoPlayerCanHaveIsClampedOnLoadWithALogLine) {
  struct Case {
    long long stored;
    int shown;
  } cases[] = {{-2147483000LL, 0}, {-1, 0}, {99999999999LL, INT_MAX}, {12345, 12345}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    flowtest::FreshRun();
    Prefs::Store().SetInt64("COIN", c.stored);
    FlowScene s;
    EXPECT_EQ(game::CoinManager::coin, c.shown);
    EXPECT_EQ(s.txtCoin->text(), std::to_string(c.shown));
    const bool logged = s.Logged("prefs: \"COIN\" holds " + std::to_string(c.stored) +
                                 ", which no count can be; it is read as " + std::to_string(c.shown));
    EXPECT_EQ(logged, c.shown != c.stored);
  }
}
