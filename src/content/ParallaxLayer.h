#pragma once
// One backdrop layer, a child of the camera: it keeps the sky filling the view and lets the
// silhouettes drift slower than the camera (a parallax of 1 stays with the camera, 0 stays put in
// the world), repeating sideways so the skyline never runs out.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ParallaxLayer : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  float parallax = 1;
  float baseY = 0;        // world height of the layer's centre when the camera is at the origin
  float tileWidth = 0;    // > 0: the tiles repeat at this spacing
  bool fillView = false;  // the sky: scaled to cover the whole view
  engine::Vec2 spriteSize{1, 1};
  std::vector<engine::Ref<engine::GameObject>> tiles;

  void LateUpdate() override;
};

}  // namespace game
