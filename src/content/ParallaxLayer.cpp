#include "content/ParallaxLayer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

void ParallaxLayer::LateUpdate() {
  if (!camera) return;
  const engine::Vec3 cam = camera->transform().position();
  if (fillView) {
    const float height = camera->orthographicSize * 2.4f;
    const float width = height * camera->aspect();
    transform().setLocalScale({width / spriteSize.x, height / spriteSize.y, 1});
    transform().setLocalPosition({0, 0, 0});
    return;
  }
  // World position = base + camera * parallax, expressed under the camera.
  const float keep = 1.0f - parallax;
  float x = -cam.x * keep;
  if (tileWidth > 0) x = std::fmod(x, tileWidth) - (x < 0 ? 0 : tileWidth);
  transform().setLocalPosition({x, baseY - cam.y * keep, 0});
}

}  // namespace game
