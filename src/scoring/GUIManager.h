#pragma once
// The game scene's head-up display: coin counter, end-of-motion countdown, eject button and the
// pre-launch panel, and the end of a game. Its scene start must run before the launch
// controller's, which asks for it while placing the first dummy.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class FireworkScript;
class PlayerControlManager;
class ResultsPanel;

class GUIManager : public engine::Component {
 public:
  static engine::Ref<GUIManager> Instance;  // published when the scene starts

  engine::Ref<engine::GameObject> panelUIGPL;          // pre-launch panel
  engine::Ref<engine::Text> txtCountdown;              // shown by enabling the widget
  engine::Ref<PlayerControlManager> ControlManager;    // the launch controller
  engine::Ref<engine::GameObject> goBtnEject;          // eject button while riding
  engine::Ref<engine::Text> txtCoinmain;               // coin counter
  engine::Ref<ResultsPanel> scoreEndGame;              // results panel
  engine::Ref<FireworkScript> fireWork;                // end-of-game fireworks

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
  // The end of a scored game: play pauses behind the results panel.
  void OnEndGame();
  // The results panel's Again: back to a fresh launch in the same scene.
  void ClickAgain();
  void showEndGame();

 private:
  PlayerControlManager* Controller() const;
};

}  // namespace game
