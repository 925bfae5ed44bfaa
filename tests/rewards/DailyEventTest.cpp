// The free-coins offer: ten views a batch, one spent per watch, a refill once they have run out
// and an advertisement is ready; a watched advertisement pays through the pop-up, a skipped one
// pays nothing.
#include <gtest/gtest.h>

#include "RewardsScene.h"

using namespace rewardstest;

namespace {

class DailyEventTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshRun(); }
};

TEST_F(DailyEventTest, NoViewsLeftWithAnAdvertisementReadyRefillsTenAtOnce) {
  Prefs::SetInt("FreeAdsNumber", 0);
  RewardsScene s("2019-03-07/10:00:00");
  s.e.RunFrames(2);
  EXPECT_EQ(s.data().FreeAdNumber(), 10);
  EXPECT_EQ(Prefs::GetInt("FreeAdsNumber"), 10);
  EXPECT_EQ(s.parts.freeCoinsLabel->text(), "ACTIVE");
  EXPECT_EQ(s.parts.countNumAds->text(), "10");
  EXPECT_TRUE(s.offer().dailyRewardAnimator->GetBool("activate"));
}

TEST_F(DailyEventTest, WithoutAnAdvertisementTheOfferWaits) {
  RewardsScene s("2019-03-07/10:00:00", /*rewardedFills=*/false);
  EXPECT_EQ(s.parts.freeCoinsLabel->text(), "WAIT");
  EXPECT_FALSE(s.parts.videoAds->interactable);
  EXPECT_TRUE(s.offer().dailyRewardAnimator->GetBool("deactivate"));
  s.offer().FreeCoinWatchAds();  // no view is spent on an advertisement that cannot show
  EXPECT_EQ(s.data().FreeAdNumber(), 10);
  EXPECT_EQ(s.ads->rewardedShows, 0);
}

TEST_F(DailyEventTest, TenWatchedViewsEachPayAMultipleOfFiveThenTheBatchRefills) {
  RewardsScene s("2019-03-07/10:00:00");
  for (int view = 1; view <= 10; ++view) {
    ASSERT_TRUE(s.parts.videoAds->interactable) << view;
    EXPECT_EQ(s.parts.freeCoinsLabel->text(), "ACTIVE");
    const int before = game::CoinManager::coin;
    ASSERT_TRUE(s.Tap(s.parts.videoAds));
    EXPECT_EQ(s.data().FreeAdNumber(), 10 - view);
    EXPECT_EQ(s.ads->rewardedShows, view);
    if (view == 10) {
      EXPECT_TRUE(s.offer().dailyRewardAnimator->GetBool("deactivate"));
    }
    ASSERT_TRUE(s.e.RunUntil([&] { return s.popup().gameObject().activeSelf(); }, 30)) << view;
    EXPECT_EQ(game::DailyEvent::isFreeAd, 0);
    ASSERT_TRUE(s.RunUntilPopupClosed()) << view;
    const int paid = game::CoinManager::coin - before;
    EXPECT_EQ(paid % 5, 0) << view;
    EXPECT_GE(paid, 5) << view;
    EXPECT_LE(paid, 20) << view;
    if (view < 10) {
      EXPECT_EQ(s.parts.countNumAds->text(), std::to_string(10 - view));
    }
  }
  s.e.RunFrames(2);  // the next advertisement is in: a fresh batch
  EXPECT_EQ(s.data().FreeAdNumber(), 10);
  EXPECT_EQ(s.parts.freeCoinsLabel->text(), "ACTIVE");
}

TEST_F(DailyEventTest, ASkippedOrFailedAdvertisementPaysNothing) {
  for (RewardedResult outcome : {RewardedResult::Skipped, RewardedResult::Failed}) {
    FreshRun();
    RewardsScene s("2019-03-07/10:00:00");
    s.ads->rewardedOutcome = outcome;
    ASSERT_TRUE(s.Tap(s.parts.videoAds));
    s.e.RunFrames(400);
    EXPECT_EQ(s.data().FreeAdNumber(), 9);  // the view is spent when asked for
    EXPECT_EQ(game::DailyEvent::isFreeAd, 1);
    EXPECT_EQ(game::CoinManager::coin, 0);
    EXPECT_FALSE(s.popup().gameObject().activeSelf());
  }
}

TEST_F(DailyEventTest, AFreeCoinsRewardArrivingDuringAnotherRevealWaitsItsTurn) {
  RewardsScene s("2019-03-07/10:00:00");
  ASSERT_TRUE(s.Tap(s.parts.giftButton));
  s.e.RunFrames(10);
  ASSERT_TRUE(s.popup().isRewarding);
  game::DailyEvent::isFreeAd = 1;
  s.offer().FreeAdsCallBack();  // as the advertising side does for a watched view
  ASSERT_TRUE(s.e.RunUntil([&] { return game::CoinManager::coin > 0; }, 60 * 6));
  const int gift = game::CoinManager::coin;
  ASSERT_TRUE(s.e.RunUntil([&] { return game::CoinManager::coin > gift; }, 60 * 10));
  const int paid = game::CoinManager::coin - gift;
  EXPECT_TRUE(paid >= 5 && paid <= 20 && paid % 5 == 0) << paid;
  ASSERT_TRUE(s.RunUntilPopupClosed());
  EXPECT_EQ(game::CoinManager::coin, gift + paid);
}

}  // namespace
