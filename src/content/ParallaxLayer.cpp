#include "content/ParallaxLayer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

void ParallaxLayer::LateUpdate() {
  if (!camera) return;
  const engine::Vec3 cam = camera->transform().position();
  const float zoom = baseCameraSize > 0 ? camera->orthographicSize / baseCameraSize : 1.0f;
  transform().setLocalScale({zoom, zoom, 1});
  // World position = base + camera * parallax, expressed under the camera.
  const float keep = 1.0f - parallax;
  float x = -cam.x * keep;
  const float spacing = tileWidth * zoom;
  if (spacing > 0) x -= std::round(x / spacing) * spacing;  // within half a tile of the camera
  transform().setLocalPosition({x, baseY * zoom - cam.y * keep, 0});
}

}  // namespace game
