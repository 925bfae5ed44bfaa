#pragma once
// Keeps the map list's scrolled content within horizontal limits chosen for the screen's shape.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

class ScrollViewMap : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rectContent;  // the scrolled content
  float minX = -1900;
  float maxX = 0;

  void Start() override { EnableCamera(); }
  void Update() override;

  // Picks the limits by the screen's width-to-height ratio, taken to two decimals.
  void EnableCamera();
  // The ratio as EnableCamera compares it: width / height to the nearest hundredth, halves even.
  static float ScreenRatio(int width, int height);
};

}  // namespace game
