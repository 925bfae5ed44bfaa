/*
 * Places the layer from the camera's x after the frame's updates, shifted by whole wrap widths.
 */
#include "content/demo/DemoParallax.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace game::demo {

void DemoParallax::LateUpdate() {
  if (!cameraObject) return;
  float camX = cameraObject->transform().position().x;
  float x = baseX + camX * factor;
  if (wrapWidth > 0) {
    // Camera 28, base 0, factor 0.5, width 10: x is 14, one width is added, giving 24.
    float rel = camX - x;  // keep the layer's copy nearest the camera
    x += std::round(rel / wrapWidth) * wrapWidth;
  }
  engine::Vec3 p = transform().position();
  transform().setPosition({x, p.y, p.z});
}

}  // namespace game::demo
