#pragma once
// The scene's advertising: loads one interstitial and one rewarded advertisement when the scene
// starts, shows them when asked, keeps the rewarded-advertisement button interactable exactly
// while one is ready, and pays a fully watched rewarded advertisement to the offer waiting for
// it: the menu's free coins (DailyEvent.isFreeAd) first, else the results panel's double coins
// (ScoreEndGame.checkDoubleCoins). Callers find it as the one live AdsController of the scene.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"

namespace game {

class AdsController : public engine::Component {
 public:
  engine::AdService* m_adsClientInsterstitial = nullptr;  // both: the client of the one network
  engine::AdService* m_adsClientRewardAds = nullptr;
  // In "Main": the results panel's double-coins button.
  engine::Ref<engine::Button> m_RewardedAds;

  void Start() override;
  void Update() override;

  void RequestInsterstital();
  void RequestRewardedAds();
  void ShowInsterstital();
  void ShowRewardedAds();

  // What a finished, skipped or failed rewarded advertisement pays (the callback of
  // ShowRewardedAds).
  void OnRewardedResult(engine::RewardedResult result);

  // The one live AdsController of the loaded scenes, or null.
  static AdsController* Find();
};

}  // namespace game
