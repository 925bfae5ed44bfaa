#pragma once
// One backdrop layer of silhouettes, a child of the camera: it drifts slower than the camera (a
// parallax of 1 stays with the camera, 0 stays put in the world), repeats sideways so the skyline
// never runs out, and grows with the camera's size, so the map overview's wide view is covered
// as well as the close one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class ParallaxLayer : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  float parallax = 1;
  float baseY = 0;           // the layer centre's height with the camera at the origin, at its start size
  float tileWidth = 0;       // > 0: the tiles repeat at this spacing (at the start size)
  float baseCameraSize = 0;  // > 0: the layer is scaled by the camera's size over this one
  std::vector<engine::Ref<engine::GameObject>> tiles;

  void LateUpdate() override;
};

}  // namespace game
