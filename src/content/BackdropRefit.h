#pragma once
// Fits the backdrop on its object again (its BackgroundAutoScale) whenever the camera's view
// changes size: the map overview zooms far out, slow motion zooms in, the window is resized.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class BackdropRefit : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;

  void LateUpdate() override;

 private:
  float size_ = -1;
  int width_ = -1, height_ = -1;
};

}  // namespace game
