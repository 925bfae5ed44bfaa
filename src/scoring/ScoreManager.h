#pragma once
// The score of the game in progress and, once the dummy has come to rest, the six result lines,
// the total, the coins earned and the best score of the loaded map.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreEndGame.h"
#include "scoring/SCORE.h"

namespace game {

class ScoreManager : public engine::Component {
 public:
  static engine::Ref<ScoreManager> Instance;  // published when the scene starts

  engine::Ref<ScoreEndGame> _scoreUI;      // the results panel whose lines are filled
  engine::Ref<engine::Text> txtScore;      // running damage points; the total after the game
  engine::Ref<engine::Text> txtBestScore;  // "Best:" and the best score of this map
  int curScore = 0;

  SCORE CoinEarned;
  SCORE DamageScore;
  SCORE AirTimeScore;
  SCORE FlipScore;
  SCORE BoneBreakingScore;
  SCORE VehicleBreakingScore;
  std::vector<SCORE*> SCORES;  // the six categories in their fixed order (MergeScores)

  int bestScore = 0;
  std::vector<std::string> texts;  // the six result lines, by each category's index
  int coinEarned = 0;
  int totalScore = 0;

  void Start() override;

  // The preference key of a map's best score: the map number then "BESTSCORE" ("3BESTSCORE").
  static std::string BestScoreKey(int map);

  void SetScore(int score);
  void SetScoreALL(float timeAir, float timeBone, float timeFlip, float timeVehicle);
  void _resetScore();
  bool checkScore() const { return curScore > 0; }
  void setScore();
  void SaveNewBestScore();
  void MergeScores();

  void setDameScore();
  void setTimeAir(float timeAir);
  void SetBoneBreakingScore(float time);
  void SetFlipScore(float time);
  void SetBreakVehicle(float time);

 private:
  // Points of a counted category: the count times its points per unit, rounded; the line reads
  // "points (count UNIT)".
  void ScoreCount(const SCORE& category, float count, const char* unit);
  void SetLine(int index, std::string line);
};

}  // namespace game
