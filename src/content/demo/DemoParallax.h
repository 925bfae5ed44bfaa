#pragma once
// A backdrop layer that drifts slower than the camera (factor 0: fixed to the world, 1: fixed to
// the camera).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game::demo {

class DemoParallax : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cameraObject;
  float factor = 0.5f;
  float baseX = 0;
  float wrapWidth = 0;  // > 0: repeats every wrapWidth so the layer never runs out

  void LateUpdate() override;
};

}  // namespace game::demo
