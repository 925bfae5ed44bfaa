/*
 * Fills the mission banner and moves it by animator triggers. Showing activates the object and
 * fires a trigger; hiding only fires one, and eventAimHide deactivates the object afterwards. A
 * flag records whether the end-of-game view is up, for MissionControl's timed hide to consult.
 */
#include "scoring/MissionManager.h"

#include "platform/core/GameObject.h"

namespace game {

MissionManager::MissionManager() {
  RegisterOperation("eventAimHide", [this] { eventAimHide(); });
  RegisterOperation("_disableAnim", [this] { _disableAnim(); });
  RegisterOperation("disableAnim", [this] { disableAnim(); });
}

void MissionManager::Awake() { TickNormal(); }

void MissionManager::setInfoMission(const std::string& cointake, const std::string& info,
                                    const std::string& txtstatic) {
  if (txtCoinCompleted) txtCoinCompleted->setText(cointake);
  if (txtInfoMission) txtInfoMission->setText(info);
  if (txtStatic) txtStatic->setText(txtstatic);
}

void MissionManager::ShowMission() {
  showingEndOfGame_ = false;
  // Has to precede the trigger, because eventAimHide leaves the object inactive.
  gameObject().SetActive(true);
  if (!animator) return;
  // _disableAnim may have switched the animator off, so it is enabled before the trigger is set.
  animator->setEnabled(true);
  animator->SetTrigger("show");
}

void MissionManager::HideMission() {
  showingEndOfGame_ = false;
  if (!animator) return;
  animator->setEnabled(true);
  animator->SetTrigger("hide");
}

void MissionManager::showMissionOnEndGame() {
  // Set before the animator test, so the timed hide respects this view even without an animator.
  showingEndOfGame_ = true;
  gameObject().SetActive(true);
  if (!animator) return;
  animator->setEnabled(true);
  animator->SetTrigger("showend");
}

void MissionManager::TickNormal() {
  if (txtStatic) txtStatic->color = engine::Color::White();
  if (txtInfoMission) txtInfoMission->color = engine::Color::White();
}

void MissionManager::TickCompleted() {
  if (txtStatic) txtStatic->color = colorCompleted.ToColor();
  if (txtInfoMission) txtInfoMission->color = colorCompleted.ToColor();
}

void MissionManager::eventAimHide() { gameObject().SetActive(false); }

void MissionManager::_disableAnim() {
  if (animator) animator->setEnabled(false);
}

}  // namespace game
