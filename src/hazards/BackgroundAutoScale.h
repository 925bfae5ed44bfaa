#pragma once
// Stretches a backdrop sprite to cover exactly what the main camera shows, shortly after the
// scene starts (unevenly when the shapes differ).
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Math.h"

namespace game {

class BackgroundAutoScale : public engine::Component {
 public:
  bool noneX = false;  // keep the width as it is
  bool noneY = false;  // keep the height as it is
  engine::Vec3 xWidth;   // the scale last computed for the width
  engine::Vec3 yHeight;  // the scale last computed for the height

  BackgroundAutoScale();
  void Start() override;
  void autoScale();

 private:
  engine::Coroutine FitSoon();
};

}  // namespace game
