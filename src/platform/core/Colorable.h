#pragma once
// Something drawn with a colour that other modules may set without knowing its type: animators
// tween it, effects fade it. Sprite renderers, images and texts implement it.
#include "platform/core/Math.h"

namespace engine {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace engine
