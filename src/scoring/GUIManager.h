#pragma once
// The game scene's head-up display and the moves between games: coin counter, end-of-motion
// countdown, eject button, pre-launch panel and vehicle badge; Again, Menu, pause and resume;
// the end of a game with its achievement checks; and the pacing of interstitial advertisements.
// Its scene start must run before the launch controller's, which asks for it while placing the
// first dummy.
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class FireworkScript;
class MissionControl;
class PlayerControlManager;
class ScoreEndGame;

class GUIManager : public engine::Component {
 public:
  static engine::Ref<GUIManager> Instance;  // published when the scene starts

  engine::Ref<engine::GameObject> panelUIGPL;          // pre-launch panel
  engine::Ref<engine::Text> txtCountdown;              // shown by enabling the widget
  engine::Ref<PlayerControlManager> ControlManager;    // the launch controller
  engine::Ref<engine::GameObject> goBtnEject;          // eject button while riding
  engine::Ref<engine::Text> txtCoinmain;               // coin counter
  engine::Ref<MissionControl> missionControl;          // the mission tracker
  engine::Ref<ScoreEndGame> scoreEndGame;              // results panel
  engine::Ref<engine::Text> textStatus;                // the number on the vehicle badge
  engine::Ref<engine::GameObject> statusVehicle;       // the vehicle badge
  engine::Ref<FireworkScript> fireWork;                // end-of-game fireworks
  engine::Ref<engine::GameObject> panelPause;          // opened by showPause, closed by hidePause

  // The vehicle shop's operations (VehicleSelectManager): how many vehicles not yet owned the
  // balance pays for, open, close. Empty until the shop is in the scene.
  std::function<int()> vehicleCheckStatus;
  std::function<void()> vehicleShow;
  std::function<void()> vehicleHide;

  GUIManager();
  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateTextCoin();
  void _PanelUIGPLStatus(bool status);
  void _Countdown(const std::string& text);
  void disable_txtCountdown();
  void showButtonEject();
  void hideButtonEject();
  // The dummy came to rest without scoring: place it again for a new launch.
  void _reset();
  void OnClick_Vehicle();
  void HideSelectVehicle();
  void UpdateStatusVehicle();
  // The end of a scored game: play pauses behind the results panel; achievements are unlocked.
  void OnEndGame();
  // The results panel's Again: back to a fresh launch in the same scene.
  void ClickAgain();
  // Leaves for the start menu.
  void ClickToMenu();
  void showPause();
  void hidePause();
  void showEndGame();

  // The achievement checks of the end of a game (only while signed in).
  static void UnlockEndGameAchievements();

 private:
  PlayerControlManager* Controller() const;
  void InterstitialPacing();
  engine::Coroutine DelayedBadgeCheck();
};

}  // namespace game
