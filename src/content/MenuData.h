#pragma once
// The start menu's settings read from content/menu.json: the map list (names, prices, pictures)
// and the tuning of the menu intro. Loaded once and checked.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace game {

struct MenuMapDef {
  std::string name;  // shown in the list and the stem of the ownership key
  int price = 0;
  std::string picture;  // the feature the map's picture shows
  engine::Color skyTop, skyBottom;
};

struct MenuIntroDef {
  std::string vehicle;  // the catalogue vehicle that crashes behind the menu
  float slowMotionDelay = 0.25f;
  float shakeSeconds = 0.0008f, shakeMagnitude = 0.25f;
};

struct MenuData {
  std::vector<MenuMapDef> maps;
  MenuIntroDef intro;

  static const MenuData& Get();  // content/menu.json, on first use
};

}  // namespace game
