#pragma once
// The mission of this visit to the game scene: drawn at random when the scene loads (break
// bones, flip, or stay in the air), progress summed over the scored games, paid once when the
// rounded progress reaches the target, then replaced by a new one at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "scoring/MISSION.h"
#include "scoring/MissionRanges.h"

namespace game {

class MissionManager;

class MissionControl : public engine::Component {
 public:
  static engine::Ref<MissionControl> Instance;  // set when created

  engine::Ref<MissionManager> missionMan;  // the banner
  MISSION tempMission;
  MissionRanges ranges;  // what a new mission's target and reward are drawn from
  int indexMission = 0;  // 1 bone breaking, 2 flips, 3 air time
  std::string infoMission;
  int coinComplete = 0;
  int valueComplete = 0;
  float curValue = 0;
  std::string status;     // "(progress/target)"
  bool completed = false;  // the last check completed the mission; the banner still shows it

  // The mission as the last check left it on the banner (before the next one was drawn): what
  // a game's report shows.
  struct Report {
    int kind = 0;  // 1, 2, 3 as indexMission
    int target = 0;
    int progress = 0;  // the rounded progress the banner shows
    bool completed = false;
    int reward = 0;
    std::string description;
    std::string status;
  };
  Report lastCheck;
  // "bones", "flips", "air" ("" for 0).
  static const char* KindName(int kind);

  void Awake() override;

  void showMission();
  void SetCurValue(float boneBreak, float flipTime, float timeAir);
  void checkMissionComplete();
  void RefeshMission();
  void setInfoMission();
  void resetsaukhiHoanthanh();
  void hideMission();
  void ShowMissioEndgame();

 private:
  engine::Coroutine HideAfter(float seconds);
  void UpdateStatus();
  engine::CoroutineId hiding_ = 0;
};

}  // namespace game
