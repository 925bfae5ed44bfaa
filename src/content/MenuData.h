#pragma once
// The start menu's settings read from content/menu.json: the tuning of the menu intro. Loaded
// once and checked. (The map list comes from the maps themselves and content/economy.json.)
#include <string>

namespace game {

struct MenuIntroDef {
  std::string vehicle;  // the catalogue vehicle that crashes behind the menu
  float slowMotionDelay = 0.25f;
  float shakeSeconds = 0.0008f, shakeMagnitude = 0.25f;
};

struct MenuData {
  MenuIntroDef intro;

  static const MenuData& Get();  // content/menu.json, on first use
};

}  // namespace game
