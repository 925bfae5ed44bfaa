#pragma once
// The results panel: the six result lines (line 0 the coins), the entrance animation with the
// results music, and the offer to double the game's coins for a watched rewarded advertisement.
// Animator parameters: trigger "show", bool "On", trigger "Off" (the exit).
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class ScoreEndGame : public engine::Component {
 public:
  // 1 from the double-coins press until the reward is paid or the panel is reset.
  static int checkDoubleCoins;

  engine::Ref<engine::Animator> anim;
  std::vector<engine::Ref<engine::Text>> TEXTS;  // at most six; line 0 is the coins line
  engine::Ref<engine::Button> DoubleCoinBtn;      // also the advertising's rewarded button
  engine::Ref<engine::GameObject> TextLastEarn;   // shown once the coins were doubled
  engine::Ref<engine::Text> TextLastEarnTxt;      // the coins the game earned
  engine::Ref<engine::Text> TextDoubleTxt;        // the doubled amount
  engine::Ref<engine::Text> txtTotal;             // the game's total, shown with the lines
  int CoinsEarn = 0;

  ScoreEndGame();
  void Awake() override;  // the panel's first activation in the scene

  // Line i shows entry i of texts; CoinsEarn is line 0 read as a decimal integer; txtTotal
  // shows the score board's total.
  void SetScore(const std::vector<std::string>& texts);
  void SHOW();
  void DoubleCoinCall();
  void DoubleCoinCallBack();
  void ResetDoubleCoinText();
  void HideAnimation();
  void endShow();
  void ResetAnimationParameters();

 private:
  // A scored game's coins wait to be doubled from SetScore until they are paid or the panel is
  // reset: the results shortcut (E) shows the panel again without a game, and must not pay the
  // last game's coins once more after each restart.
  bool coinsToDouble_ = false;
};

}  // namespace game
