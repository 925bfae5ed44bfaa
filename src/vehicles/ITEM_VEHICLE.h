#pragma once
// One entry of the vehicle shop: its picture, its catalogue name ("" for going on foot) and its
// price in coins.
#include <string>

#include "platform/render/Sprite.h"

namespace game {

struct ITEM_VEHICLE {
  engine::SpriteRef sprite;  // may be absent
  std::string name;
  int price = 0;
};

}  // namespace game
