#pragma once
// The start menu's free-coins offer: a rewarded advertisement pays a random multiple of five
// coins through the reward pop-up. It shows how many free views are left (the saved counter
// FreeAdNumber), reads "ACTIVE" while an advertisement can be shown and "WAIT" while none is
// ready, spends one view per watch and refills ten views once they have run out and an
// advertisement is ready again.
//
// The scene's AdsController pays a fully watched advertisement here (FreeAdsCallBack) while
// isFreeAd is 1; a skipped or failed one pays nothing.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class DailyEvent : public engine::Component {
 public:
  // 1 while the free-coins offer waits for its advertisement. Outlives scene loads.
  static inline int isFreeAd = 0;

  engine::Ref<engine::Text> timeLabel;  // "---", "ACTIVE" or "WAIT"
  engine::Ref<engine::GameObject> dailyRewardBtn;
  engine::Ref<engine::Animator> dailyRewardAnimator;  // bools "activate" and "deactivate"
  engine::Ref<engine::GameObject> rewardUI;           // carries the RewardUIController
  engine::Ref<engine::GameObject> rewardUIBG;
  int minRewardCoinValue = 5;
  int maxRewardCoinValue = 20;
  engine::Ref<engine::Text> CountNumAds;  // free views left
  // The free-coins button; interactable exactly while a rewarded advertisement is ready (the
  // scene's AdsController keeps it so, as its m_RewardedAds).
  engine::Ref<engine::Button> VideoAds;
  engine::Ref<engine::Button> VideoAdsInShop;  // a second free-coins button, driven from VideoAds

  DailyEvent();
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void FreeCoinWatchAds();
  // Pays the free coins for a watched advertisement and clears isFreeAd.
  virtual void FreeAdsCallBack();
  void HideRewardUI();
  void enableButton(const std::string& x);
  void disableButton(const std::string& x);
  void OnRewardUIClosed();

 private:
  void SetLit(bool lit);
  void ShowReward(int reward);
  engine::Coroutine RewardWhenPopupFree(int reward);
  int closedSubscription_ = 0;
};

}  // namespace game
