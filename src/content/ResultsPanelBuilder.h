#pragma once
// The results panel as it looks in "Main": a veil over the game, a card with the title, the six
// result lines with their icons (line 0 the coins earned), the total, and the Again, Menu and
// double-coins buttons, with its entrance ("show") and exit ("Off") animations. Build it on the
// HUD canvas after the HUD's own widgets and the mission banner (later widgets draw on top), as
// HudPanelsBuilder does, then hand the parts to the HUD, the score board and the advertising wrapper.
#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class ScoreEndGame;

struct ResultsPanelRow {
  std::string caption;
  engine::SpriteRef icon;
};

struct ResultsPanelParts {
  ScoreEndGame* panel = nullptr;  // GUIManager.scoreEndGame, ScoreManager._scoreUI
  engine::Button* again = nullptr;
  engine::Button* menu = nullptr;
  engine::Button* doubleCoins = nullptr;  // AdsController.m_RewardedAds
  std::array<engine::Text*, 6> lines{};
  engine::Text* total = nullptr;
};

class ResultsPanelBuilder {
 public:
  // Line i's caption and icon, by the SCORE index of its category. Line 0 must be the coins.
  // The default: coins, damage, air time, bones, flips, vehicle parts.
  static std::array<ResultsPanelRow, 6> DefaultRows();

  // Builds the panel under the canvas. With a HUD (the scene's GUIManager), Again and Menu are
  // bound to its ClickAgain and ClickToMenu; the double-coins button is always bound to the
  // panel's DoubleCoinCall.
  static ResultsPanelParts Build(engine::GameObject* canvas, engine::Component* hud = nullptr,
                                 const std::array<ResultsPanelRow, 6>& rows = DefaultRows());
};

}  // namespace game
