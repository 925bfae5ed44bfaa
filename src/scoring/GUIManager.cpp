#include "scoring/GUIManager.h"

#include "hazards/FireworkScript.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "menu/SoundScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "scoring/NumberText.h"
#include "scoring/ResultsPanel.h"

namespace game {

engine::Ref<GUIManager> GUIManager::Instance;

GUIManager::GUIManager() {
  RegisterOperation("_reset", [this] { _reset(); });
  RegisterOperation("hideButtonEject", [this] { hideButtonEject(); });
  RegisterOperation("ClickAgain", [this] { ClickAgain(); });
  RegisterOperation("showEndGame", [this] { showEndGame(); });
}

void GUIManager::Awake() {
  CoinManager::GetCoin();
  UpdateTextCoin();
  BadLogic::playing = false;
  BadLogic::pause = false;
}

void GUIManager::Start() {
  Instance = this;
  if (panelUIGPL) panelUIGPL->SetActive(true);
  disable_txtCountdown();
  hideButtonEject();
  // The mission banner (missionControl.showMission()) is shown here once missions exist.
  if (scoreEndGame) scoreEndGame->gameObject().SetActive(false);
  // The vehicle badge check (UpdateStatusVehicle after 1 s of real time) comes with the shop.
}

void GUIManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::E)) {
    showEndGame();
    // ...with the end-of-game mission banner once missions exist.
  }
}

void GUIManager::UpdateTextCoin() {
  if (txtCoinmain) txtCoinmain->setText(NumberText::Integer(CoinManager::coin));
}

void GUIManager::_PanelUIGPLStatus(bool status) {
  if (panelUIGPL) panelUIGPL->SetActive(status);
}

void GUIManager::_Countdown(const std::string& text) {
  if (!txtCountdown) return;
  if (!txtCountdown->enabled()) txtCountdown->setEnabled(true);
  txtCountdown->setText(text);
}

void GUIManager::disable_txtCountdown() {
  if (txtCountdown && txtCountdown->enabled()) txtCountdown->setEnabled(false);
}

void GUIManager::showButtonEject() {
  if (goBtnEject) goBtnEject->SetActive(true);
}

void GUIManager::hideButtonEject() {
  if (goBtnEject) goBtnEject->SetActive(false);
}

PlayerControlManager* GUIManager::Controller() const {
  if (ControlManager) return ControlManager.get();
  return PlayerControlManager::Instance.get();
}

void GUIManager::_reset() {
  if (PlayerControlManager* control = Controller()) control->click_Reset();
}

void GUIManager::OnEndGame() {
  BadLogic::pause = true;
  if (scoreEndGame) scoreEndGame->SHOW();
  // The mission banner's end-of-game state (missionMan.showMissionOnEndGame()) goes here.
  if (fireWork) fireWork->_Play();
  if (PlayerControlManager* control = Controller()) control->_OnEndGame();
  engine::Time::setTimeScale(1);
  // The achievement checks of the saved counters follow here once the game service is in.
}

void GUIManager::ClickAgain() {
  if (SoundScript::Instance) SoundScript::Instance->PlayMusicFinishStop();
  if (PlayerControlManager* control = PlayerControlManager::Instance.get()) control->click_Reset();
  // Missions: resetsaukhiHoanthanh() and showMission() here.
  if (scoreEndGame) scoreEndGame->HideAnimation();
  engine::Time::setTimeScale(1);
  BadLogic::pause = false;
  if (fireWork) fireWork->resetGO();
  // Then the double-coins texts are cleared and the interstitial pacing runs (advertising).
}

void GUIManager::showEndGame() {
  if (scoreEndGame) scoreEndGame->SHOW();
}

}  // namespace game
