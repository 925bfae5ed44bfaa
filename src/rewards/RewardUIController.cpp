#include "rewards/RewardUIController.h"

#include <climits>
#include <string>

#include "launch/CoinManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SaturatingInt.h"
#include "platform/core/Time.h"
#include "menu/RewardBurstAnimation.h"

namespace game {

engine::Event<> RewardUIController::RewardUIOpened;
engine::Event<> RewardUIController::RewardUIClosed;

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool shown) {
  if (g) g->SetActive(shown);
}
}  // namespace

RewardUIController::RewardUIController() {
  RegisterOperation("Close", [this] { Close(); });
}

void RewardUIController::Reward(int rewardValue) {
  if (isRewarding) return;
  // The reveal runs on this object: a payer that forgot to show it still gets its coins paid.
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  StartCoroutine(CRPlayRewardAnim(rewardValue));
}

void RewardUIController::Close() {
  if (isRewarding) return;
  gameObject().SetActive(false);
  RewardUIClosed.Invoke();
  Show(rewardUIBG, false);
}

void RewardUIController::OnDisable() {
  // Hiding the object stops the reveal; whatever it had not paid yet is paid now.
  PayOutstanding();
  isRewarding = false;
}

void RewardUIController::PayOutstanding() {
  if (unpaid_ <= 0) return;
  CoinManager::coin = engine::SaturatingAdd(CoinManager::coin, unpaid_);
  unpaid_ = 0;
  CoinManager::UpCoin();
}

engine::Coroutine RewardUIController::CRPlayRewardAnim(int rewardValue) {
  RewardUIOpened.Invoke();
  isRewarding = true;
  unpaid_ = rewardValue;  // nothing, for an amount of 0 or less
  Show(congratsText, false);
  Show(reward, false);
  Show(sunburst, false);
  Show(animatedGiftBox, true);

  // Shake for two seconds. The reveal runs on real time: the menu intro behind it may have all
  // but stopped the game's clock, and the player waits in real seconds.
  const double shakeStart = engine::Time::unscaledTime();
  while (engine::Time::unscaledTime() - shakeStart < 2.0) {
    if (animatedGiftBox) {
      engine::Transform& box = animatedGiftBox->transform();
      box.setLocalRotation(engine::Random::Range(-10.0f, 10.0f));
      float x = engine::Random::Range(0.9f, 1.3f);
      float y = engine::Random::Range(0.9f, 1.3f);
      float z = engine::Random::Range(0.9f, 1.3f);
      box.setLocalScale({x, y, z});
    }
    co_await engine::WaitForSecondsRealtime(0.07);
  }

  // Swell towards twenty times its size; the box is gone before it gets there.
  const double swellStart = engine::Time::unscaledTime();
  const engine::Vec3 from = animatedGiftBox ? animatedGiftBox->transform().localScale() : engine::Vec3{1, 1, 1};
  while (engine::Time::unscaledTime() - swellStart < 0.15) {
    float t = static_cast<float>((engine::Time::unscaledTime() - swellStart) / 0.2);
    if (animatedGiftBox) animatedGiftBox->transform().setLocalScale(engine::Vec3::Lerp(from, {20, 20, 20}, t));
    co_await engine::NextFrame();
  }

  Show(animatedGiftBox, false);
  Show(reward, true);
  Show(coinIcon, true);
  for (int i = 1; i <= rewardValue; ++i) {
    if (rewardText) rewardText->setText(std::to_string(i));
    co_await engine::NextFrame();
  }

  PayOutstanding();
  co_await engine::WaitForSecondsRealtime(0.2);

  Show(congratsText, true);
  Show(sunburst, true);
  if (auto* burst = engine::FindObjectOfType<RewardBurstAnimation>()) burst->ShowStartAnimation();
  if (animateReward && reward)
    if (auto* animator = reward->GetComponent<engine::Animator>()) animator->SetTrigger("Reward");
  co_await engine::WaitForSecondsRealtime(1.0);

  isRewarding = false;
  co_await engine::WaitForSecondsRealtime(1.0);
  if (gameObject().activeSelf()) Close();
}

}  // namespace game
