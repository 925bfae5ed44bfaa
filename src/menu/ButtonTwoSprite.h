#pragma once
// A two-picture button (on and off looks) that shows a setting.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace game {

class ButtonTwoSprite : public engine::Component {
 public:
  std::array<engine::SpriteRef, 2> sprs;  // 0: on, 1: off
  engine::Ref<engine::Image> img;

  void _Status(bool status);
};

}  // namespace game
