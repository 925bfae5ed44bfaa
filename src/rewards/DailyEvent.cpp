/*
 * Keeps the free-coins offer in step by polling and pays it through callbacks. Update derives the
 * look of the offer from the saved view counter and the state of VideoAds, while a press spends a
 * view and requests an advertisement. FreeAdsCallBack then draws the amount and passes it to
 * ShowReward, directly or through a coroutine that waits for the pop-up. closedSubscription_ is
 * the one live handler on the static RewardUIClosed event, so it is removed before being replaced
 * and on destruction.
 */
#include "rewards/DailyEvent.h"

#include "menu/DataManager.h"
#include "platform/core/Debug.h"
#include "rewards/RewardDraw.h"
#include "rewards/RewardUIController.h"
#include "services/AdsController.h"

namespace game {

namespace {
constexpr int kViewsPerBatch = 10;

RewardUIController* PopupOf(const engine::Ref<engine::GameObject>& rewardUI) {
  return rewardUI ? rewardUI->GetComponent<RewardUIController>() : nullptr;
}
}  // namespace

DailyEvent::DailyEvent() {
  RegisterOperation("FreeCoinWatchAds", [this] { FreeCoinWatchAds(); });
  RegisterOperation("HideRewardUI", [this] { HideRewardUI(); });
}

void DailyEvent::Start() {
  isFreeAd = 0;
  if (dailyRewardBtn) dailyRewardAnimator = dailyRewardBtn->GetComponent<engine::Animator>();
  if (timeLabel) timeLabel->setText("---");
}

void DailyEvent::SetLit(bool lit) {
  if (!dailyRewardAnimator) return;
  dailyRewardAnimator->SetBool("activate", lit);
  dailyRewardAnimator->SetBool("deactivate", !lit);
}

void DailyEvent::Update() {
  DataManager* data = DataManager::Instance.get();
  if (!data) return;
  const int views = data->FreeAdNumber();
  if (CountNumAds) CountNumAds->setText(std::to_string(views));
  const bool ready = VideoAds && VideoAds->interactable;
  const bool left = views >= 1 && views <= kViewsPerBatch;
  if (left || (views <= 0 && ready)) {
    SetLit(ready);
    if (timeLabel) timeLabel->setText(ready ? "ACTIVE" : "WAIT");
    if (VideoAdsInShop) VideoAdsInShop->interactable = ready;
    // The label was written above, so it shows 0 for this frame and 10 from the next one.
    if (views <= 0) data->AddFreeAdNumber(kViewsPerBatch);  // the next batch, at once
  }
  // No views and no advertisement, or more views than a batch: nothing changes.
}

void DailyEvent::OnDestroy() {
  if (closedSubscription_) RewardUIController::RewardUIClosed.Remove(closedSubscription_);
  closedSubscription_ = 0;
}

void DailyEvent::FreeCoinWatchAds() {
  DataManager* data = DataManager::Instance.get();
  if (!data) return;
  // No view is spent on an advertisement that cannot be shown now.
  if (VideoAds && !VideoAds->interactable) return;
  const int views = data->FreeAdNumber();
  if (views >= 1 && views <= kViewsPerBatch) {
    data->RemoveFreeAdNumber(1);
    // Raised before the request, so a payment arriving during the call already finds it set.
    isFreeAd = 1;
    if (AdsController* ads = AdsController::Find()) ads->ShowRewardedAds();
  }
  // Read again after the spending: going from 1 to 0 dims the offer now, without waiting for
  // Update.
  if (data->FreeAdNumber() <= 0) SetLit(false);
}

void DailyEvent::FreeAdsCallBack() {
  isFreeAd = 0;
  const int reward = DrawRewardCoins(minRewardCoinValue, maxRewardCoinValue);
  RewardUIController* popup = PopupOf(rewardUI);
  if (!popup) {
    engine::Debug::Log("DailyEvent: no reward pop-up in the scene");
    return;
  }
  // The pop-up refuses a reward while it reveals another: this one waits its turn.
  if (popup->isRewarding) {
    // The amount is already drawn, so the wait cannot change it.
    StartCoroutine(RewardWhenPopupFree(reward));
    return;
  }
  ShowReward(reward);
}

engine::Coroutine DailyEvent::RewardWhenPopupFree(int reward) {
  // Held as a Ref across the wait: if the pop-up is destroyed the wait ends, and ShowReward finds
  // none and returns.
  engine::Ref<RewardUIController> popup = PopupOf(rewardUI);
  co_await engine::WaitUntil([popup] { return !popup || !popup->isRewarding; });
  ShowReward(reward);
}

void DailyEvent::ShowReward(int reward) {
  RewardUIController* popup = PopupOf(rewardUI);
  if (!popup) return;
  rewardUI->SetActive(true);
  if (rewardUIBG) rewardUIBG->SetActive(true);
  popup->Reward(reward);
  // A handler left from an earlier reward would otherwise stay registered with its id lost.
  if (closedSubscription_) RewardUIController::RewardUIClosed.Remove(closedSubscription_);
  engine::Ref<DailyEvent> self(this);
  closedSubscription_ = RewardUIController::RewardUIClosed.Add([self] {
    if (self) self->OnRewardUIClosed();
  });
}

void DailyEvent::OnRewardUIClosed() {
  RewardUIController::RewardUIClosed.Remove(closedSubscription_);
  closedSubscription_ = 0;
}

void DailyEvent::HideRewardUI() {
  RewardUIController* popup = PopupOf(rewardUI);
  if (popup && popup->isRewarding) return;  // the reveal keeps its background up until it is paid
  if (rewardUIBG) rewardUIBG->SetActive(false);
  // Close raises RewardUIClosed, which brings control back to OnRewardUIClosed.
  if (popup) popup->Close();
}

// Changes the label only; Update may overwrite it on the next frame.
void DailyEvent::enableButton(const std::string& x) {
  if (timeLabel) timeLabel->setText(x);
}

void DailyEvent::disableButton(const std::string& x) {
  if (timeLabel) timeLabel->setText(x);
}

}  // namespace game
