#pragma once
// The map selection panel of the start menu: a veil, a card with its title and back button, and
// one entry per map of content/menu.json (picture, name, and a lock with the price while the map
// is not owned), scrolled sideways within the screen shape's limits. Its opening replays each
// time it is shown and brings the coin display back when done.
#include <vector>

namespace engine {
class Button;
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonChooseMap;
class PanelSelectAnim;
class SelectMapManager;
class StartManager;

struct MapSelectParts {
  engine::GameObject* panel = nullptr;  // StartManager.panelMap
  SelectMapManager* list = nullptr;
  PanelSelectAnim* opening = nullptr;
  engine::Button* back = nullptr;
  std::vector<ButtonChooseMap*> entries;
  std::vector<engine::Button*> playButtons;    // the entry itself: choose the map
  std::vector<engine::Button*> unlockButtons;  // its lock: buy the map
};

class MapSelectBuilder {
 public:
  // txtCoin: the coin display the list keeps current (the menu's coin HUD).
  static MapSelectParts Build(engine::GameObject* canvas, StartManager* menu, engine::Text* txtCoin);
};

}  // namespace game
