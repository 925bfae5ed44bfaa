// The reward pop-up: the reveal counts the amount up, pays it once into the saved wallet, shows
// the burst and closes by itself; a reveal cut short still pays, exactly once.
#include <gtest/gtest.h>

#include "RewardsScene.h"

using namespace rewardstest;

namespace {

// Reveals are started directly or by tapping the gift, then frames are stepped while the live coin
// counter and the saved COIN value are compared with the amount. A reveal ends here in one of
// three ways: it closes by itself, the collect button closes it, or its object is switched off
// halfway. Frames keep running after the payment in each case, so a second payment would show in
// the total.
class RewardUIControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshRun(); }
};

TEST_F(RewardUIControllerTest, ARevealCountsUpPaysOnceThenClosesByItself) {
  RewardsScene s("2019-03-07/10:00:00");
  int opened = 0, closed = 0;
  int o = game::RewardUIController::RewardUIOpened.Add([&] { ++opened; });
  int c = game::RewardUIController::RewardUIClosed.Add([&] { ++closed; });
  game::RewardUIController& popup = s.popup();
  s.parts.rewardUIBG->SetActive(true);
  popup.gameObject().SetActive(true);
  popup.Reward(25);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(popup.isRewarding);
  popup.Reward(40);  // during the reveal: ignored
  popup.Close();     // likewise
  EXPECT_TRUE(popup.gameObject().activeSelf());

  GameObject& box = *popup.animatedGiftBox;
  ASSERT_TRUE(s.e.RunUntil([&] { return !box.activeSelf(); }, 60 * 3));
  EXPECT_TRUE(popup.reward->activeSelf());
  // The text already reads 1 when the box disappears and gains one per frame. The wallet is still
  // 0 while 25 is shown; the frame after that pays.
  for (int i = 1; i <= 25; ++i) {
    EXPECT_EQ(s.parts.rewardText->text(), std::to_string(i));
    EXPECT_EQ(game::CoinManager::coin, 0);
    s.e.RunFrame();
  }
  EXPECT_EQ(game::CoinManager::coin, 25);
  EXPECT_EQ(Prefs::GetInt("COIN"), 25);
  EXPECT_FALSE(popup.sunburst->activeSelf());
  // At 60 frames a second, 14 frames are about 0.23 s, just past the delay.
  s.e.RunFrames(14);  // 0.2 s later the burst and the text
  EXPECT_TRUE(popup.sunburst->activeSelf());
  EXPECT_TRUE(popup.congratsText->activeSelf());
  EXPECT_TRUE(popup.isRewarding);
  s.e.RunFrames(61);
  EXPECT_FALSE(popup.isRewarding);  // open: the player may close it now
  ASSERT_TRUE(s.RunUntilPopupClosed());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(s.parts.rewardUIBG->activeSelf());
  EXPECT_EQ(game::CoinManager::coin, 25);
  EXPECT_EQ(opened, 1);
  game::RewardUIController::RewardUIOpened.Remove(o);
  game::RewardUIController::RewardUIClosed.Remove(c);
}

TEST_F(RewardUIControllerTest, TheCollectButtonClosesItOnceTheBurstHasShownASecond) {
  RewardsScene s("2019-03-07/10:00:00");
  ASSERT_TRUE(s.Tap(s.parts.giftButton));
  // The tap has to fall between the end of isRewarding and the moment the pop-up closes by itself.
  ASSERT_TRUE(s.e.RunUntil([&] { return !s.popup().isRewarding; }, 60 * 6));
  const int reward = game::CoinManager::coin;
  EXPECT_GT(reward, 0);
  ASSERT_TRUE(s.Tap(s.parts.closeButton));
  EXPECT_FALSE(s.popup().gameObject().activeSelf());
  EXPECT_FALSE(s.parts.rewardUIBG->activeSelf());
  s.e.RunFrames(120);
  EXPECT_EQ(game::CoinManager::coin, reward);
}

TEST_F(RewardUIControllerTest, ARevealCutShortPaysAtOnceAndFreesThePopup) {
  RewardsScene s("2019-03-07/10:00:00");
  game::RewardUIController& popup = s.popup();
  popup.gameObject().SetActive(true);
  popup.Reward(30);
  s.e.RunFrames(30);  // mid-shake
  popup.gameObject().SetActive(false);
  EXPECT_EQ(game::CoinManager::coin, 30);
  EXPECT_EQ(Prefs::GetInt("COIN"), 30);
  EXPECT_FALSE(popup.isRewarding);
  // 400 frames outlast a whole reveal, so a leftover of the interrupted one would have paid by
  // now.
  s.e.RunFrames(400);
  EXPECT_EQ(game::CoinManager::coin, 30);

  popup.gameObject().SetActive(true);
  popup.Reward(10);
  ASSERT_TRUE(s.RunUntilPopupClosed());
  EXPECT_EQ(game::CoinManager::coin, 40);
}

}  // namespace
