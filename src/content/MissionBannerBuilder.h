#pragma once
// The mission banner as it looks in "Main": a band at the top of the screen with the mission's
// description, its progress and its reward in coins, sliding in on "show" and "showend" and out
// on "hide" (which then switches the banner off). Build it on the HUD canvas before the results
// panel (HudPanelsBuilder does), so that the panel's veil dims it with the game. Also makes the scene's
// MissionControl (on its own object, which stays on while the banner comes and goes).
#include "platform/core/GameObject.h"

namespace game {

class MissionControl;
class MissionManager;

struct MissionBannerParts {
  MissionManager* banner = nullptr;
  MissionControl* control = nullptr;  // GUIManager.missionControl
};

class MissionBannerBuilder {
 public:
  static MissionBannerParts Build(engine::GameObject* canvas);
};

}  // namespace game
