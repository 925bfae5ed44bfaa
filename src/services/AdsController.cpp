#include "services/AdsController.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "rewards/DailyEvent.h"
#include "scoring/ScoreEndGame.h"

namespace game {

AdsController* AdsController::Find() { return engine::FindObjectOfType<AdsController>(); }

void AdsController::Start() {
  engine::Ref<AdsController> self(this);
  m_adsClientInsterstitial = &engine::Services::ads();
  if (m_adsClientInsterstitial->IsInitialized()) {
    RequestInsterstital();
  } else {
    m_adsClientInsterstitial->Initialize([self](bool success) {
      if (success && self) self->RequestInsterstital();
    });
  }
  m_adsClientRewardAds = &engine::Services::ads();
  if (m_adsClientRewardAds->IsInitialized()) {
    RequestRewardedAds();
  } else {
    m_adsClientRewardAds->Initialize([self](bool success) {
      if (success && self) self->RequestRewardedAds();
    });
  }
}

void AdsController::Update() {
  if (m_RewardedAds && m_adsClientRewardAds)
    m_RewardedAds->interactable = m_adsClientRewardAds->IsRewardedReady();
}

void AdsController::RequestInsterstital() {
  if (m_adsClientInsterstitial) m_adsClientInsterstitial->LoadInterstitial([](bool) {});
}

void AdsController::RequestRewardedAds() {
  if (m_adsClientRewardAds) m_adsClientRewardAds->LoadRewarded([](bool) {});
}

void AdsController::ShowInsterstital() {
  if (!m_adsClientInsterstitial) return;
  // The answer may come after the scene is gone (a menu press loads "Home").
  engine::Ref<AdsController> self(this);
  m_adsClientInsterstitial->ShowInterstitial([self] {
    if (self) self->RequestInsterstital();
  });
}

void AdsController::ShowRewardedAds() {
  if (!m_adsClientRewardAds) return;
  engine::Ref<AdsController> self(this);
  m_adsClientRewardAds->ShowRewarded([self](engine::RewardedResult result) {
    if (self) self->OnRewardedResult(result);
  });
}

void AdsController::OnRewardedResult(engine::RewardedResult result) {
  if (result != engine::RewardedResult::Finished) return;  // no reward, no new load
  if (DailyEvent::isFreeAd == 1) {
    if (DailyEvent* daily = engine::FindObjectOfType<DailyEvent>()) {
      daily->FreeAdsCallBack();
      RequestRewardedAds();
      return;
    }
    // The free-coins advertisement was left unwatched in the menu and this scene has no offer
    // to pay: the flag is stale. Clear it and let the advertisement pay what this scene offers.
    DailyEvent::isFreeAd = 0;
  }
  if (ScoreEndGame::checkDoubleCoins == 1) {
    if (ScoreEndGame* panel = engine::FindObjectOfType<ScoreEndGame>()) panel->DoubleCoinCallBack();
  }
}

}  // namespace game
