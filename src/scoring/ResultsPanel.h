#pragma once
// The results panel as the score board and the HUD see it: six lines filled from the score
// board's texts, shown at the end of a game. The full panel with its animation and the
// double-coins offer (ScoreEndGame) builds on this class and overrides what it extends.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class ResultsPanel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> TEXTS;  // at most six; line 0 is the coins line

  // Line i shows entry i of texts.
  virtual void SetScore(const std::vector<std::string>& texts);
  // Activates the panel's object and starts the results music.
  virtual void SHOW();
  // Takes the panel away when the player starts another game.
  virtual void HideAnimation();
};

}  // namespace game
