/*
 * Draws a mission, adds the figures of scored games to it and pays when the target is met.
 * SetCurValue adds to curValue and runs the check; a completed check pays, records the report and
 * draws the next mission, while the banner keeps the finished one until resetsaukhiHoanthanh. The
 * drawn values are held both in tempMission and in separate fields, so RefeshMission has to set
 * them together.
 */
#include "scoring/MissionControl.h"

#include "launch/CoinManager.h"
#include "menu/DataManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SaturatingInt.h"
#include "scoring/GUIManager.h"
#include "scoring/MissionManager.h"
#include "scoring/NumberText.h"

namespace game {

engine::Ref<MissionControl> MissionControl::Instance;

const char* MissionControl::KindName(int kind) {
  switch (kind) {
    case 1: return "bones";
    case 2: return "flips";
    case 3: return "air";
    default: return "";
  }
}

void MissionControl::Awake() {
  Instance = this;
  curValue = 0;
  RefeshMission();
  // Needs the draw above, whose description, reward and status it copies to the banner.
  setInfoMission();
  if (missionMan) missionMan->TickNormal();
}

void MissionControl::showMission() {
  if (!missionMan) return;
  missionMan->ShowMission();
  // A restart within the three seconds starts the wait over rather than hiding early.
  if (hiding_) StopCoroutine(hiding_);
  hiding_ = StartCoroutine(HideAfter(3));
}

engine::Coroutine MissionControl::HideAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  // Marks that no wait is running, so the next showMission does not try to stop one that has
  // ended.
  hiding_ = 0;
  // A game that ended within the wait (or the results shortcut) keeps its end-of-game banner.
  if (missionMan && !missionMan->showingEndOfGame()) missionMan->HideMission();
}

void MissionControl::SetCurValue(float boneBreak, float flipTime, float timeAir) {
  switch (indexMission) {
    case 1: curValue += boneBreak; break;
    case 2: curValue += flipTime; break;
    case 3: curValue += timeAir; break;
    default: break;
  }
  checkMissionComplete();
}

void MissionControl::checkMissionComplete() {
  // Halves go to the even neighbour: 11.5 counts as 12 and meets a target of 12, but 12.5 also
  // counts as 12 and misses a target of 13.
  const int progress = NumberText::RoundToInt(curValue);
  const bool done = progress >= valueComplete;
  if (!done) {
    engine::Debug::Log("Mission not complete");
  } else {
    if (DataManager::Instance) DataManager::Instance->AddMissions(1);
    engine::Debug::Log("Mission Complete");
    // The sum stops at the int limit instead of wrapping. It must be set before UpdateTextCoin,
    // which displays this value.
    CoinManager::coin = engine::SaturatingAdd(CoinManager::coin, tempMission.coinCompleted);
    CoinManager::UpCoin();
    if (GUIManager::Instance) GUIManager::Instance->UpdateTextCoin();
    if (missionMan) missionMan->TickCompleted();
  }
  UpdateStatus();
  if (missionMan && missionMan->txtStatic) missionMan->txtStatic->setText(status);
  // Taken before RefeshMission, which overwrites the mission, the progress and the status.
  lastCheck = {indexMission, tempMission.valueComplete, progress, done,
               tempMission.coinCompleted, tempMission.infoMission, status};
  if (done) RefeshMission();
  completed = done;
}

void MissionControl::RefeshMission() {
  // The upper bound is excluded, so this gives 1, 2 or 3. Likewise the default bone target is 12
  // to 49.
  indexMission = engine::Random::Range(1, 4);
  int v = 0, c = 0;
  std::string info;
  switch (indexMission) {
    case 1:
      v = engine::Random::Range(ranges.bones.targetFrom, ranges.bones.targetTo);
      info = "BONE BREAKING " + NumberText::Integer(v) + " TIMES!";
      c = engine::Random::Range(ranges.bones.rewardFrom, ranges.bones.rewardTo);
      break;
    case 2:
      v = engine::Random::Range(ranges.flips.targetFrom, ranges.flips.targetTo);
      info = "FLIP " + NumberText::Integer(v) + " TIMES!";
      c = engine::Random::Range(ranges.flips.rewardFrom, ranges.flips.rewardTo);
      break;
    default:
      v = engine::Random::Range(ranges.air.targetFrom, ranges.air.targetTo);
      info = "AIR " + NumberText::Integer(v) + " SECONDS!";
      c = engine::Random::Range(ranges.air.rewardFrom, ranges.air.rewardTo);
      break;
  }
  tempMission.valueComplete = v;
  tempMission.infoMission = info;
  tempMission.coinCompleted = c;
  // Surplus is not carried over: progress of 20 against a target of 12 still starts the next
  // mission at 0.
  curValue = 0;
  infoMission = tempMission.infoMission;
  coinComplete = tempMission.coinCompleted;
  valueComplete = tempMission.valueComplete;
  UpdateStatus();
}

void MissionControl::UpdateStatus() {
  status = "(" + NumberText::Integer(NumberText::RoundToInt(curValue)) + "/" +
           NumberText::Integer(tempMission.valueComplete) + ")";
}

void MissionControl::setInfoMission() {
  if (missionMan) missionMan->setInfoMission(NumberText::Integer(coinComplete), infoMission, status);
}

void MissionControl::resetsaukhiHoanthanh() {
  // An open mission needs no redraw, as the last check already wrote its progress to the banner.
  if (!completed) return;
  setInfoMission();
  if (missionMan) missionMan->TickNormal();
  completed = false;
}

void MissionControl::hideMission() {
  if (missionMan) missionMan->HideMission();
}

void MissionControl::ShowMissioEndgame() {
  if (missionMan) missionMan->showMissionOnEndGame();
}

}  // namespace game
