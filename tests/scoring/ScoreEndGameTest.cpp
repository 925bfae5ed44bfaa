// The double-coins offer of the results panel, paid through a watched rewarded advertisement.
#include <gtest/gtest.h>

#include "FlowScene.h"

using namespace engine;
using flowtest::FlowScene;

namespace {
struct ScoreEndGameTest : ::testing::Test {
  void SetUp() override { flowtest::FreshRun(); }
};
}  // namespace

TEST_F(ScoreEndGameTest, TheButtonIsGreyUntilARewardedAdvertisementIsReady) {
  FlowScene s;
  EXPECT_TRUE(s.results.doubleCoins->interactable);  // loaded while the scene settled
  flowtest::FreshRun();
  FlowScene empty(true, /*rewardedFills=*/false);  // the network has nothing to give
  EXPECT_FALSE(empty.results.doubleCoins->interactable);
}

TEST_F(ScoreEndGameTest, DoublingPaysTheGameCoinsOnceMoreAndCountsOnce) {
  Prefs::SetInt("COIN", 100);
  FlowScene s;
  s.EndGame(2345);  // 23 coins
  ASSERT_EQ(game::CoinManager::coin, 123);
  EXPECT_EQ(s.results.panel->CoinsEarn, 23);
  EXPECT_FALSE(s.results.panel->TextLastEarn->activeSelf());

  ASSERT_TRUE(s.Tap(s.results.doubleCoins));
  EXPECT_FALSE(s.results.doubleCoins->interactable);
  s.e.RunFrames(FlowScene::kSettle);
  EXPECT_EQ(s.ads->rewardedShows, 1);
  EXPECT_EQ(game::CoinManager::coin, 146);
  EXPECT_EQ(Prefs::GetInt("COIN"), 146);
  EXPECT_EQ(s.txtCoin->text(), "146");
  EXPECT_EQ(s.data().X2Coins(), 1);
  EXPECT_EQ(Prefs::GetInt("x2Coin"), 1);
  EXPECT_FALSE(Prefs::Store().hasUnsavedChanges());  // wallet and count are on disk at once
  EXPECT_EQ(game::ScoreEndGame::checkDoubleCoins, 0);
  EXPECT_TRUE(s.results.panel->TextLastEarn->activeSelf());
  EXPECT_EQ(s.results.panel->TextLastEarnTxt->text(), "23");
  EXPECT_EQ(s.results.panel->TextDoubleTxt->text(), "46");
  EXPECT_EQ(s.results.lines[0]->text(), "");

  // No new advertisement until the restart; another finished one pays nothing.
  s.e.RunFrames(30);
  EXPECT_FALSE(s.results.doubleCoins->interactable);
  s.adsController->OnRewardedResult(RewardedResult::Finished);
  EXPECT_EQ(game::CoinManager::coin, 146);
  EXPECT_EQ(s.data().X2Coins(), 1);

  // The second game of the scene doubles its own coins.
  ASSERT_TRUE(s.Tap(s.results.again));
  s.e.RunFrames(FlowScene::kSettle);
  EXPECT_FALSE(s.results.panel->TextLastEarn->activeSelf());
  EXPECT_EQ(s.results.panel->TextDoubleTxt->text(), "");
  EXPECT_TRUE(s.results.doubleCoins->interactable);
  s.EndGame(500);  // 5 coins
  ASSERT_TRUE(s.Tap(s.results.doubleCoins));
  s.e.RunFrames(FlowScene::kSettle);
  EXPECT_EQ(game::CoinManager::coin, 146 + 5 + 5);
  EXPECT_EQ(s.data().X2Coins(), 2);
}

TEST_F(ScoreEndGameTest, AGameOfNoCoinsStillCountsADoubling) {
  FlowScene s;
  s.EndGame(99);
  ASSERT_TRUE(s.Tap(s.results.doubleCoins));
  s.e.RunFrames(FlowScene::kSettle);
  EXPECT_EQ(game::CoinManager::coin, 0);
  EXPECT_EQ(s.data().X2Coins(), 1);
}

// The E shortcut brings the panel back without a game: after a restart its offer must not pay the
// last game's coins again (it did, once per restart, for nothing played).
TEST_F(ScoreEndGameTest, TheResultsShortcutAfterARestartDoublesNothing) {
  FlowScene s;
  s.EndGame(2345);  // 23 coins
  ASSERT_TRUE(s.Tap(s.results.again));
  s.e.RunFrames(FlowScene::kSettle);
  Input::state().QueueKey(KeyCode::E, true);
  s.e.RunFrames(FlowScene::kSettle);
  ASSERT_TRUE(s.results.panel->gameObject().activeSelf());
  if (s.Tap(s.results.doubleCoins)) s.e.RunFrames(FlowScene::kSettle);
  EXPECT_EQ(game::CoinManager::coin, 23);
  EXPECT_EQ(s.data().X2Coins(), 0);
  EXPECT_EQ(game::ScoreEndGame::checkDoubleCoins, 0);

  // The next scored game's coins double as ever.
  ASSERT_TRUE(s.Tap(s.results.again));
  s.e.RunFrames(FlowScene::kSettle);
  s.EndGame(500);  // 5 coins
  ASSERT_TRUE(s.Tap(s.results.doubleCoins));
  s.e.RunFrames(FlowScene::kSettle);
  EXPECT_EQ(game::CoinManager::coin, 23 + 5 + 5);
  EXPECT_EQ(s.data().X2Coins(), 1);
}

TEST_F(ScoreEndGameTest, ASkippedAdvertisementPaysNothingUntilTheRestartResetsTheOffer) {
  FlowScene s;
  s.ads->rewardedOutcome = RewardedResult::Skipped;
  s.EndGame(1000);
  ASSERT_EQ(game::CoinManager::coin, 10);
  ASSERT_TRUE(s.Tap(s.results.doubleCoins));
  s.e.RunFrames(30);
  EXPECT_EQ(game::CoinManager::coin, 10);
  EXPECT_EQ(s.data().X2Coins(), 0);
  EXPECT_EQ(game::ScoreEndGame::checkDoubleCoins, 1);
  EXPECT_FALSE(s.results.doubleCoins->interactable);
  EXPECT_EQ(s.results.lines[0]->text(), "10");
  const int loads = s.ads->rewardedLoads;

  s.hud->ClickAgain();
  EXPECT_EQ(game::ScoreEndGame::checkDoubleCoins, 0);
  EXPECT_EQ(s.ads->rewardedLoads, loads + 1);
}

TEST_F(ScoreEndGameTest, AStaleFreeCoinsFlagFromTheMenuNoLongerSwallowsTheDoubling) {
  FlowScene s;
  game::DailyEvent::isFreeAd = 1;  // a free-coins advertisement was skipped in the menu
  s.EndGame(700);
  ASSERT_TRUE(s.Tap(s.results.doubleCoins));
  s.e.RunFrames(FlowScene::kSettle);
  EXPECT_EQ(game::DailyEvent::isFreeAd, 0);
  EXPECT_EQ(game::CoinManager::coin, 14);
  EXPECT_EQ(s.data().X2Coins(), 1);
}

TEST_F(ScoreEndGameTest, WithTheOfferInTheSceneTheFreeCoinsComeFirst) {
  struct CountingEvent : game::DailyEvent {
    int paid = 0;
    void FreeAdsCallBack() override {
      ++paid;
      DailyEvent::FreeAdsCallBack();
    }
  };
  FlowScene s;
  auto* daily = GameObject::Create("DailyEvent")->AddComponent<CountingEvent>();
  s.EndGame(700);
  game::DailyEvent::isFreeAd = 1;
  ASSERT_TRUE(s.Tap(s.results.doubleCoins));
  const int loads = s.ads->rewardedLoads;
  s.e.RunFrames(FlowScene::kSettle);
  EXPECT_EQ(daily->paid, 1);
  EXPECT_EQ(game::DailyEvent::isFreeAd, 0);
  EXPECT_EQ(s.ads->rewardedLoads, loads + 1);  // the free coins load the next one at once
  EXPECT_EQ(game::CoinManager::coin, 7);       // not doubled
  EXPECT_EQ(game::ScoreEndGame::checkDoubleCoins, 1);
}
