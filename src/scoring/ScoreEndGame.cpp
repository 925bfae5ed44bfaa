/*
 * Presents the results of a game and pays its coins a second time for a watched advertisement.
 * SetScore fills the lines and arms the offer through coinsToDouble_; DoubleCoinCall raises the
 * static checkDoubleCoins and asks AdsController for the advertisement, which calls
 * DoubleCoinCallBack if it finishes while that flag is 1. SHOW and HideAnimation drive the
 * animator, and endShow switches it off again.
 */
#include "scoring/ScoreEndGame.h"

#include <charconv>

#include "launch/CoinManager.h"
#include "menu/DataManager.h"
#include "menu/SoundScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaturatingInt.h"
#include "platform/prefs/Prefs.h"
#include "scoring/GUIManager.h"
#include "scoring/NumberText.h"
#include "scoring/ScoreManager.h"
#include "services/AdsController.h"

namespace game {

int ScoreEndGame::checkDoubleCoins = 0;

namespace {
void Show(const engine::Ref<engine::Text>& widget, const std::string& text) {
  if (widget) widget->setText(text);
}

// The whole text must be one decimal integer: "12" gives 12, while "12 (3", an empty text or a
// number too large for int gives 0.
int ReadInteger(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

ScoreEndGame::ScoreEndGame() {
  RegisterOperation("DoubleCoinCall", [this] { DoubleCoinCall(); });
  RegisterOperation("endShow", [this] { endShow(); });
  RegisterOperation("ResetAnimationParameters", [this] { ResetAnimationParameters(); });
}

void ScoreEndGame::Awake() {
  checkDoubleCoins = 0;
  Show(TextDoubleTxt, "");
  if (TextLastEarn) TextLastEarn->SetActive(false);
}

void ScoreEndGame::SetScore(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < TEXTS.size() && i < texts.size(); ++i) Show(TEXTS[i], texts[i]);
  CoinsEarn = texts.empty() ? 0 : ReadInteger(texts[0]);
  coinsToDouble_ = true;
  if (ScoreManager::Instance) Show(txtTotal, NumberText::Integer(ScoreManager::Instance->totalScore));
}

void ScoreEndGame::SHOW() {
  gameObject().SetActive(true);
  if (anim) {
    // endShow may have left the animator disabled, so it is enabled before the trigger is set.
    anim->setEnabled(true);
    anim->Rebind();
    anim->SetTrigger("show");
  }
  if (SoundScript::Instance) SoundScript::Instance->PlayMusicFinish();
}

void ScoreEndGame::DoubleCoinCall() {
  // Raised before the advertisement is requested, because AdsController reads the flag when the
  // result arrives.
  checkDoubleCoins = 1;
  if (DoubleCoinBtn) DoubleCoinBtn->interactable = false;
  if (AdsController* ads = AdsController::Find()) ads->ShowRewardedAds();
}

void ScoreEndGame::DoubleCoinCallBack() {
  if (!coinsToDouble_) {  // no scored game behind the panel, or its coins were doubled already
    checkDoubleCoins = 0;
    return;
  }
  // Cleared before anything is paid, so a second callback for the same game takes the early return
  // above.
  coinsToDouble_ = false;
  if (TextLastEarn) TextLastEarn->SetActive(true);
  Show(TextLastEarnTxt, NumberText::Integer(CoinsEarn));
  // The 2LL makes the product 64-bit: 1,500,000,000 coins show as 3,000,000,000 instead of
  // overflowing int.
  Show(TextDoubleTxt, NumberText::Integer(2LL * CoinsEarn));
  if (!TEXTS.empty()) Show(TEXTS[0], "");
  // ScoreManager already paid these coins once when it scored the game, so only the single amount
  // is added: 12 earned shows 24 as doubled and adds 12 here.
  CoinManager::coin = engine::SaturatingAdd(CoinManager::coin, CoinsEarn);
  CoinManager::UpCoin();
  if (GUIManager::Instance) GUIManager::Instance->UpdateTextCoin();
  if (SoundScript::Instance) SoundScript::Instance->SuccessSoundCallBack();
  if (DataManager::Instance) DataManager::Instance->AddX2Coins(1);
  // The wallet was flushed above; the doubling's count goes to disk with it, not with some
  // later flush, so the two never disagree after a crash.
  engine::Prefs::Save();
  checkDoubleCoins = 0;
}

void ScoreEndGame::ResetDoubleCoinText() {
  if (TextLastEarn) TextLastEarn->SetActive(false);
  Show(TextLastEarnTxt, "");
  Show(TextDoubleTxt, "");
  checkDoubleCoins = 0;
  coinsToDouble_ = false;
  if (AdsController* ads = AdsController::Find()) ads->RequestRewardedAds();
}

void ScoreEndGame::HideAnimation() {
  if (!anim) {
    gameObject().SetActive(false);  // a panel without an exit animation simply goes
    return;
  }
  anim->setEnabled(true);
  anim->SetBool("On", false);
  anim->SetTrigger("Off");
}

void ScoreEndGame::endShow() {
  if (anim) anim->setEnabled(false);
}

void ScoreEndGame::ResetAnimationParameters() {
  if (!anim) return;
  anim->SetBool("On", false);
  // An "Off" still waiting to be consumed would otherwise start the exit at the next chance.
  anim->ResetTrigger("Off");
}

}  // namespace game
