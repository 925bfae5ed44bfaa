#pragma once
// The mission banner: the reward, the description and the progress text, with its animations
// "show", "hide" and "showend". White while the mission is open, colorCompleted once done.
#include <string>

#include "launch/Color32.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class MissionManager : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Text> txtCoinCompleted;
  engine::Ref<engine::Text> txtInfoMission;
  engine::Ref<engine::Text> txtStatic;
  Color32 colorCompleted{255, 214, 64, 255};

  MissionManager();
  void Awake() override;

  void setInfoMission(const std::string& cointake, const std::string& info, const std::string& txtstatic);
  void ShowMission();
  void HideMission();
  void showMissionOnEndGame();
  void TickNormal();
  void TickCompleted();
  void eventAimHide();  // the end of the hide animation
  void _disableAnim();
  void disableAnim() {}
  // The banner shows the end of a game (from showMissionOnEndGame until it is shown or hidden
  // again): the scene start's or a restart's three-second wait must not send it up.
  bool showingEndOfGame() const { return showingEndOfGame_; }

 private:
  bool showingEndOfGame_ = false;
};

}  // namespace game
