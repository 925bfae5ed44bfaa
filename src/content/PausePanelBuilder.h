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
  // Build it on the HUD canvas after the HUD's widgets so that the panel covers them.
  static PausePanelParts Build(engine::GameObject* canvas, engine::Component* hud = nullptr);
};

}  // namespace game
