// The daily gift: claimable on a fresh store, paid once through the pop-up, then locked until
// the server's date or time of day says the interval (4:0:0 in content/rewards.json) has passed.
#include <gtest/gtest.h>

#include <set>

#include "RewardsScene.h"
#include "rewards/RewardDraw.h"

using namespace rewardstest;

namespace {

class DailyRewardTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshRun(); }
  static void StoreClaim(const char* time, int date) {
    Prefs::SetString("_timer", time);
    Prefs::SetInt("_date", date);
  }
};

TEST_F(DailyRewardTest, AFreshStoreCanClaimAtOnceAndSchedulesTheGiftNotification) {
  RewardsScene s("2019-03-07/10:00:00");
  EXPECT_EQ(s.giftLabel(), "CLAIM");
  EXPECT_TRUE(s.parts.giftButton->interactable);
  ASSERT_EQ(s.notes->scheduled.size(), 1u);
  const LocalNotification& n = s.notes->scheduled[0];
  EXPECT_EQ(n.title, "Your gift is ready to be opened");
  EXPECT_EQ(n.body, "Tap to claim awesome gift");
  EXPECT_EQ(n.soundName, "notifications_test_sound.wav");
  EXPECT_EQ(n.iconName, "notifications_test_icon.png");
  EXPECT_EQ(n.delaySeconds, 10800);
  EXPECT_GT(n.identifier, 0);
}

TEST_F(DailyRewardTest, AClaimPaysOnceThroughThePopupAndLocksWithAFullBar) {
  RewardsScene s("2019-03-07/10:00:00");
  int closed = 0;
  int id = game::RewardUIController::RewardUIClosed.Add([&] { ++closed; });

  ASSERT_TRUE(s.Tap(s.parts.giftButton));
  EXPECT_TRUE(s.parts.rewardUIBG->activeSelf());
  EXPECT_TRUE(s.popup().gameObject().activeSelf());
  s.e.RunFrames(3);  // the server's answer stamps the claim
  EXPECT_EQ(Prefs::GetString("_timer"), "10:00:00");
  EXPECT_EQ(Prefs::GetInt("_date"), 20190307);
  EXPECT_EQ(s.giftLabel(), "WAIT");
  EXPECT_FALSE(s.parts.giftButton->interactable);
  EXPECT_NEAR(s.gift()._value, 1.0f, 1e-3f);
  EXPECT_EQ(game::CoinManager::coin, 0);  // paid after the count, not before

  s.gift().rewardClicked();      // a second claim while locked
  s.gift().HideRewardUI();       // and a close during the reveal: both refused
  EXPECT_TRUE(s.parts.rewardUIBG->activeSelf());
  ASSERT_TRUE(s.RunUntilPopupClosed());
  const int reward = std::stoi(s.parts.rewardText->text());
  EXPECT_EQ(game::CoinManager::coin, reward);
  EXPECT_EQ(Prefs::GetInt("COIN"), reward);
  EXPECT_EQ(reward % 5, 0);
  EXPECT_GE(reward, 20);
  EXPECT_LE(reward, 50);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(s.parts.rewardUIBG->activeSelf());
  EXPECT_TRUE(s.parts.giftButton->gameObject().activeSelf());

  s.e.RunFrames(60);
  EXPECT_EQ(game::CoinManager::coin, reward);
  EXPECT_EQ(s.notes->scheduled.size(), 1u);  // only when it became claimable
  game::RewardUIController::RewardUIClosed.Remove(id);
}

TEST_F(DailyRewardTest, TheGiftComesBackByServerDateAndTimeOfDayAndNotBefore) {
  struct Case {
    const char* claimTime;
    int claimDate;
    const char* answer;  // "" : the server cannot be reached
    const char* label;
  } cases[] = {
      {"10:00:00", 20190307, "2019-03-07/13:59:59", "WAIT"},
      {"10:00:00", 20190307, "2019-03-07/14:00:00", "CLAIM"},
      {"10:00:00", 20190307, "2019-03-07/09:00:00", "WAIT"},   // the server's clock went back
      {"22:00:00", 20190307, "2019-03-08/00:00:01", "CLAIM"},  // a new server day, before 02:00
      {"10:00:00", 20190307, "2019-03-06/23:00:00", "---"},    // a server date before the claim
      {"10:00:00", 20190307, "", "---"},
      {"10:00:00", 20190307, "garbled/answer", "---"},
      {"Standby", 0, "2019-03-07/11:00:00", "WAIT"},           // claimed while the server was away
  };
  for (const Case& c : cases) {
    FreshRun();
    StoreClaim(c.claimTime, c.claimDate);
    RewardsScene s(c.answer);
    EXPECT_EQ(s.giftLabel(), c.label) << c.claimTime << " " << c.answer;
    EXPECT_EQ(s.parts.giftButton->interactable, std::string(c.label) == "CLAIM") << c.answer;
    ASSERT_TRUE(s.Tap(s.parts.giftButton) || std::string(c.label) != "CLAIM");
    if (std::string(c.label) != "CLAIM") {
      s.gift().rewardClicked();
      EXPECT_FALSE(s.popup().gameObject().activeSelf()) << c.answer;  // nothing to claim
      EXPECT_EQ(Prefs::GetString("_timer"), std::string(c.claimTime) == "Standby" ? "11:00:00" : c.claimTime);
    }
  }
}

TEST_F(DailyRewardTest, OneSecondBeforeTheEndTheBarIsAlmostEmpty) {
  StoreClaim("10:00:00", 20190307);
  RewardsScene s("2019-03-07/13:59:59");
  EXPECT_GT(s.gift()._value, 0.0f);
  EXPECT_LT(s.gift()._value, 2.0f / 14400);
  EXPECT_TRUE(s.gift()._timerIsReady);
}

TEST_F(DailyRewardTest, ACountdownEndingEarlyAsksTheServerWhichDecides) {
  StoreClaim("10:00:00", 20190307);
  RewardsScene s("2019-03-07/13:59:58");  // two seconds left
  const float left = 2.0f / 14400;  // the server's remaining part of the interval
  const float frames = 6.0f / 60 / 14400;  // what a few frames of countdown take off it
  ASSERT_EQ(s.giftLabel(), "WAIT");
  ASSERT_TRUE(s.e.RunUntil([&] { return s.Logged("==> Validating time to make sure no speed hack!"); }, 200));
  s.e.RunFrames(3);
  EXPECT_EQ(s.giftLabel(), "WAIT");  // the server still says 13:59:58
  EXPECT_FALSE(s.parts.giftButton->interactable);
  EXPECT_NEAR(s.gift()._value, left, frames);
  EXPECT_NEAR(s.parts.giftProgress->fillAmount(), left, frames);

  s.Answer("2019-03-07/14:00:01");
  ASSERT_TRUE(s.e.RunUntil([&] { return s.giftLabel() == "CLAIM"; }, 200));
  EXPECT_TRUE(s.parts.giftButton->interactable);
}

TEST_F(DailyRewardTest, ADamagedStoredClaimIsStampedAgainInsteadOfMisread) {
  StoreClaim("banana", 20190307);
  RewardsScene s("2019-03-07/12:00:00");
  EXPECT_TRUE(s.Logged("DailyReward: the stored claim time is damaged, the claim is stamped again"));
  EXPECT_EQ(Prefs::GetString("_timer"), "12:00:00");
  EXPECT_EQ(s.giftLabel(), "WAIT");
}

TEST(RewardDraw, EveryDrawIsAMultipleOfFiveWithinTheRange) {
  Random::InitState(3);
  for (auto [lo, hi, expected] : {std::tuple{20, 50, std::set<int>{20, 25, 30, 35, 40, 45, 50}},
                                  std::tuple{5, 20, std::set<int>{5, 10, 15, 20}}}) {
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(game::DrawRewardCoins(lo, hi));
    EXPECT_EQ(seen, expected);
  }
}

}  // namespace
