#pragma once
// The pause button of the HUD (top right) and the pause panel it opens: a veil over the frozen
// game with a card holding "PAUSED", Resume and Menu. With the scene's GUIManager given, the
// pause button is bound to showPause, Resume to hidePause and Menu to ClickToMenu; hand
// `panel` to GUIManager.panelPause so those operations open and close it.
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

struct PausePanelParts {
  engine::Button* pauseButton = nullptr;
  engine::GameObject* panel = nullptr;  // GUIManager.panelPause
  engine::Button* resume = nullptr;
  engine::Button* menu = nullptr;
};

class PausePanelBuilder {
 public:
  // The button belongs to the launch screen (the results' veil covers it); the panel goes on the
  // HUD canvas after every other panel, so that it covers them all. BuildPanel fills the rest of
  // `parts`.
  static engine::Button* BuildButton(engine::GameObject* canvas, engine::Component* hud = nullptr);
  static void BuildPanel(engine::GameObject* canvas, engine::Component* hud, PausePanelParts& parts);
};

}  // namespace game
