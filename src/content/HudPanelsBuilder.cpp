/*
 * Runs the panel builders in drawing order, which splits the pause parts in two: the button is
 * made first and the panel last, both recorded in panels.pause.
 */
#include "content/HudPanelsBuilder.h"

namespace game {

HudPanels HudPanelsBuilder::Build(engine::GameObject* canvas, engine::Component* hud) {
  HudPanels panels;
  panels.pause.pauseButton = PausePanelBuilder::BuildButton(canvas, hud);
  panels.mission = MissionBannerBuilder::Build(canvas);
  panels.results = ResultsPanelBuilder::Build(canvas, hud);
  PausePanelBuilder::BuildPanel(canvas, hud, panels.pause);
  return panels;
}

}  // namespace game
