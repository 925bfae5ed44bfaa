#pragma once
// Keeps the camera on the car with room ahead, damped. (The engine's CameraFollow takes over once
// it is in.)
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game::demo {

class DemoCameraTrack : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Vec2 offset{3.0f, 1.6f};
  float smoothTime = 0.35f;

  void Start() override;
  void LateUpdate() override;

 private:
  float velocityX_ = 0;
};

}  // namespace game::demo
