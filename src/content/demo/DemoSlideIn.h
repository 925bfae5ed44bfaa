#pragma once
// Slides a widget in from an offset and pops it with a little overshoot. (Animators take over
// once they are in.)
#include "platform/core/Component.h"

namespace game::demo {

class DemoSlideIn : public engine::Component {
 public:
  engine::Vec2 from{1400, 0};  // canvas units
  float delay = 0.3f;
  float duration = 0.6f;

  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace game::demo
