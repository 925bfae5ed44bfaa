#pragma once
// The start menu's controller: gives a first-time player the starting purse, opens and closes the
// map list, paces interstitial advertisements on Play, and holds the fade used before the game
// scene loads. The menu's buttons call its operations by name.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class FadeScript;

class StartManager : public engine::Component {
 public:
  static engine::Ref<StartManager> Instance;
  // 0 from the creation of the menu until the player presses Play, then 1 (the intro keeps its
  // blast quiet once the player is busy).
  static int click;
  static constexpr int kStartingCoins = 500;

  engine::Ref<engine::GameObject> panelMap;
  engine::Ref<FadeScript> fadeScipt;
  engine::Ref<engine::GameObject> coinHUD;
  std::string URLMoreGame;  // the more-games link; empty: the button does nothing

  StartManager();
  void Awake() override;
  // The first visit's starting purse, once per store (FIRSTTIME): kStartingCoins added to the
  // wallet, stored and flushed. False when it was given before.
  static bool GiveFirstRunGift();
  void Start() override;

  void clickPlay();
  void clickbackMap();
  void clickOption() {}
  void clickExit() {}
  void exitNo() {}
  void exitYes();
  void Moregame();
  void statusCoin(bool status);

 private:
  void PaceInterstitial();
};

}  // namespace game
