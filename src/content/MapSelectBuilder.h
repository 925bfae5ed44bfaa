#pragma once
// The map selection panel of the start menu: a veil, a band across the screen with its title and
// back button, and one entry per map of content/maps.json (a picture drawn from the map itself,
// its name, its best score, and a lock with the price while the map is not owned) in two rows,
// scrolled sideways by drag, flick and wheel within the screen shape's limits. The band's ends
// cover the list where it runs past the window. Its opening replays each time it is shown and
// brings the coin display back when done.
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonChooseMap;
class MapListScroll;
class PanelSelectAnim;
class ScrollViewMap;
class ScrollViewScript;
class SelectMapManager;
class StartManager;

// What the list shows of one map.
struct MapListEntry {
  std::string name;  // also the stem of its ownership key
  int price = 0;
  engine::SpriteRef picture;
};

struct MapSelectParts {
  engine::GameObject* panel = nullptr;  // StartManager.panelMap
  SelectMapManager* list = nullptr;
  PanelSelectAnim* opening = nullptr;
  engine::Button* back = nullptr;
  engine::GameObject* view = nullptr;     // the window the entries scroll through
  engine::GameObject* content = nullptr;  // what scrolls
  MapListScroll* scroll = nullptr;
  ScrollViewMap* limitsX = nullptr;
  ScrollViewScript* limitsY = nullptr;
  std::vector<ButtonChooseMap*> entries;
  std::vector<engine::Button*> playButtons;    // the entry itself: choose the map
  std::vector<engine::Button*> unlockButtons;  // its lock: buy the map
};

class MapSelectBuilder {
 public:
  static constexpr int kRows = 2;

  // Every map of content/maps.json, with its price from content/economy.json.
  static std::vector<MapListEntry> FromContent();
  // txtCoin: the coin display the list keeps current (the menu's coin HUD).
  static MapSelectParts Build(engine::GameObject* canvas, StartManager* menu, engine::Text* txtCoin);
  static MapSelectParts Build(engine::GameObject* canvas, StartManager* menu, engine::Text* txtCoin,
                              const std::vector<MapListEntry>& maps);
};

}  // namespace game
