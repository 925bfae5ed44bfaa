/*
 * Gathers damage points during a game and turns them, with the final measurements, into a total,
 * coins and six text lines. SetScore feeds curScore while the game runs; SetScoreALL then adds
 * each category to totalScore, pays the coins, updates the map's best score and passes the lines
 * to the results panel. Totals are only ever added to, so _resetScore has to run between two games
 * or the second starts from the first one's points.
 */
#include "scoring/ScoreManager.h"

#include <cstdint>
#include <limits>

#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "platform/core/Debug.h"
#include "platform/core/SaturatingInt.h"
#include "platform/prefs/Prefs.h"
#include "scoring/GUIManager.h"
#include "scoring/MissionControl.h"
#include "scoring/NumberText.h"

namespace game {

engine::Ref<ScoreManager> ScoreManager::Instance;

namespace {
// Points pile up from forces that can be enormous: they saturate instead of wrapping around.
using engine::SaturatingAdd;

void Show(const engine::Ref<engine::Text>& widget, const std::string& text) {
  if (widget) widget->setText(text);
}
}  // namespace

std::string ScoreManager::BestScoreKey(int map) { return NumberText::Integer(map) + "BESTSCORE"; }

void ScoreManager::Start() {
  Instance = this;
  // Start replaces the list with six nulls, so MergeScores has to run after it for the pointers to
  // stay.
  SCORES.assign(6, nullptr);
  bestScore = engine::Prefs::GetCount(BestScoreKey(BadLogic::nameMap), 0);
  Show(txtBestScore, "Best:" + NumberText::Integer(bestScore));
  texts.assign(6, std::string());
}

void ScoreManager::SetScore(int score) {
  curScore = SaturatingAdd(curScore, score);
  Show(txtScore, NumberText::Integer(curScore));
}

// The order matters: coins and best score are derived from totalScore, so all five categories must
// be added first, and the panel is filled only after the coins line is written, since it reads its
// coins from there.
void ScoreManager::SetScoreALL(float timeAir, float timeBone, float timeFlip, float timeVehicle) {
  engine::Debug::Log("Total Score: " + NumberText::Integer(totalScore));
  setDameScore();
  setTimeAir(timeAir);
  SetBoneBreakingScore(timeBone);
  SetFlipScore(timeFlip);
  SetBreakVehicle(timeVehicle);

  coinEarned = totalScore / 100;  // the remainder is dropped: 199 earns 1, 99 earns none
  SetLine(CoinEarned.index, NumberText::Integer(coinEarned));
  CoinManager::coin = SaturatingAdd(CoinManager::coin, coinEarned);
  CoinManager::UpCoin();
  if (GUIManager::Instance) GUIManager::Instance->UpdateTextCoin();

  Show(txtScore, NumberText::Integer(totalScore));
  // An equal score is not a new best and writes nothing.
  if (totalScore > bestScore) {
    bestScore = totalScore;
    SaveNewBestScore();
  }
  setScore();
  if (MissionControl::Instance) MissionControl::Instance->SetCurValue(timeBone, timeFlip, timeAir);
}

// The lines in texts are left alone; they stand until the next scoring overwrites them.
void ScoreManager::_resetScore() {
  coinEarned = 0;
  totalScore = 0;
  curScore = 0;
  Show(txtScore, "0");
}

void ScoreManager::setScore() {
  if (_scoreUI) _scoreUI->SetScore(texts);
}

void ScoreManager::SaveNewBestScore() {
  Show(txtBestScore, "Best:" + NumberText::Integer(bestScore));
  // The key is built from nameMap at this moment, whereas bestScore was loaded for the map set
  // when Start ran; the two match as long as nameMap does not change in between.
  engine::Prefs::SetInt(BestScoreKey(BadLogic::nameMap), bestScore);
  engine::Prefs::Save();
}

void ScoreManager::MergeScores() {
  SCORES = {&CoinEarned, &DamageScore, &AirTimeScore, &FlipScore, &BoneBreakingScore,
            &VehicleBreakingScore};
}

void ScoreManager::setDameScore() {
  SetLine(DamageScore.index, NumberText::Integer(curScore));
  totalScore = SaturatingAdd(totalScore, curScore);
}

void ScoreManager::setTimeAir(float timeAir) {
  // Rounded first, so the points agree with the time shown: 1.234 seconds at 10 points become
  // 1.23, then 12.3, then 12 points.
  float t = NumberText::RoundToHundredths(timeAir);
  AirTimeScore.times = t;
  int points = NumberText::RoundToInt(t * AirTimeScore.value);
  SetLine(AirTimeScore.index,
          NumberText::Integer(points) + " (" + NumberText::Measurement(t) + " SECONDS)");
  totalScore = SaturatingAdd(totalScore, points);
}

void ScoreManager::SetBoneBreakingScore(float time) { ScoreCount(BoneBreakingScore, time, " TIMES)"); }
void ScoreManager::SetFlipScore(float time) { ScoreCount(FlipScore, time, " FLIPS)"); }
void ScoreManager::SetBreakVehicle(float time) { ScoreCount(VehicleBreakingScore, time, " TIMES)"); }

// The caller's unit text brings the closing bracket. A count of 3 at 50 points adds 150 to the
// total.
void ScoreManager::ScoreCount(const SCORE& category, float count, const char* unit) {
  int points = NumberText::RoundToInt(count * category.value);
  SetLine(category.index,
          NumberText::Integer(points) + " (" + NumberText::Measurement(count) + unit);
  totalScore = SaturatingAdd(totalScore, points);
}

// A line with an index out of range is dropped, but its points still count, because the callers
// add them separately. When two categories share an index, the one written last is shown.
void ScoreManager::SetLine(int index, std::string line) {
  if (texts.size() < 6) texts.resize(6);  // scored before the scene started
  if (index < 0 || index >= static_cast<int>(texts.size())) {
    engine::Debug::Log("ScoreManager: a score category has line " + NumberText::Integer(index) +
                       ", outside 0 to 5; its line is not shown");
    return;
  }
  texts[static_cast<size_t>(index)] = std::move(line);
}

}  // namespace game
