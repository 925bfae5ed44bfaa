#pragma once
// The reward pop-up shared by the daily gift and the free coins. Given an amount it plays a fixed
// reveal: the gift box shakes for two seconds and swells, the amount counts up from 1, the coins
// go into the wallet (and to disk), the congratulation text and the light burst appear, and two
// seconds later the pop-up closes by itself. While the reveal runs (and one second past the
// burst) a second reward and closing are refused. Every wait is in real (unscaled) seconds, so
// the reveal keeps its pace whatever the time scale of the scene behind it.
//
// Coins are paid exactly once per reveal. A reveal cut short (its object hidden, its scene left)
// pays its amount at that moment instead of losing it, and frees the pop-up for the next one.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class RewardUIController : public engine::Component {
 public:
  static engine::Event<> RewardUIOpened;  // a reveal starts
  static engine::Event<> RewardUIClosed;  // the pop-up closed

  engine::Ref<engine::GameObject> animatedGiftBox;
  engine::Ref<engine::GameObject> congratsText;
  engine::Ref<engine::GameObject> sunburst;
  engine::Ref<engine::GameObject> reward;  // carries an animator with the trigger "Reward"
  engine::Ref<engine::GameObject> coinIcon;
  engine::Ref<engine::Text> rewardText;
  bool animateReward = true;
  engine::Ref<engine::GameObject> rewardUIBG;
  bool isRewarding = false;

  RewardUIController();
  void OnDisable() override;

  void Reward(int rewardValue);
  void Close();
  engine::Coroutine CRPlayRewardAnim(int rewardValue);

 private:
  void PayOutstanding();
  int unpaid_ = 0;  // the amount of the running reveal until it is paid
};

}  // namespace game
