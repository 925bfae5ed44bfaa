#pragma once
// The HUD's panels of "Main" in the order they are drawn, each over the one before: the pause
// button (part of the launch screen), the mission banner, the results panel, whose veil dims the
// banner and the pause button with the rest of the game and keeps the pointer from them, and the
// pause panel over everything. Build them on the HUD canvas after the HUD's own widgets.
#include "content/MissionBannerBuilder.h"
#include "content/PausePanelBuilder.h"
#include "content/ResultsPanelBuilder.h"

namespace game {

struct HudPanels {
  ResultsPanelParts results;
  PausePanelParts pause;
  MissionBannerParts mission;
};

class HudPanelsBuilder {
 public:
  // With the scene's GUIManager given, the panels' buttons are bound to its operations.
  static HudPanels Build(engine::GameObject* canvas, engine::Component* hud = nullptr);
};

}  // namespace game
