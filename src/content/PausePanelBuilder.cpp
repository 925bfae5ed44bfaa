/*
 * Builds the HUD's pause button and, in a separate call, the panel with its Resume and Menu
 * buttons. Clicks are bound by operation name to the component passed in as `hud`, so the names
 * given here must match operations it registers. The button is returned to the caller, while the
 * panel and its two buttons are handed back through `parts`.
 */
#include "content/PausePanelBuilder.h"

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "platform/ui/Image.h"

namespace game {

using engine::GameObject;
using namespace flowui;

engine::Button* PausePanelBuilder::BuildButton(GameObject* canvas, engine::Component* hud) {
  engine::Button* button =
      ButtonWidget(canvas, "Pause", flowart::kInk, flowart::IconPause(), "", {1, 1}, {-30, -30}, {110, 110});
  OnClick(button, hud, "showPause");
  return button;
}

void PausePanelBuilder::BuildPanel(GameObject* canvas, engine::Component* hud, PausePanelParts& parts) {
  GameObject* panel = Stretched("PausePanel", canvas);
  panel->AddComponent<engine::Image>(flowart::Dim());
  // The ribbon reaches 80 below the card's top edge, leaving heights -260 to 180 around the card's
  // centre. The buttons fill -175 to 95, so 85 stays free above and below them.
  GameObject* card = Widget("Card", panel, {0.5f, 0.5f}, {0, 0}, {640, 520});
  card->AddComponent<engine::Image>(flowart::PanelCard());
  GameObject* ribbon = Picture(card, "Title", flowart::Ribbon(flowart::kBlue), {0.5f, 1}, {0, 30}, {480, 110});
  Label(ribbon, "Text", "PAUSED", 62, {0.5f, 0.5f}, {0, 4}, {440, 100});
  parts.resume = ButtonWidget(card, "Resume", flowart::kGreen, flowart::IconPlay(), "RESUME", {0.5f, 0.5f},
                              {0, 35}, {420, 120});
  // Both buttons in the middle of the room left under the ribbon.
  parts.menu = ButtonWidget(card, "Menu", flowart::kOrange, flowart::IconHome(), "MENU", {0.5f, 0.5f}, {0, -115},
                            {420, 120});
  parts.panel = panel;

  OnClick(parts.resume, hud, "hidePause");
  OnClick(parts.menu, hud, "ClickToMenu");
}

}  // namespace game
