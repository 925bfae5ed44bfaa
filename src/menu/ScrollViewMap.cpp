/*
 * Chooses horizontal limits at start from the rounded screen ratio, then clamps the content's x to
 * them on each update.
 */
#include "menu/ScrollViewMap.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Screen.h"

namespace game {

float ScrollViewMap::ScreenRatio(int width, int height) {
  // A height of zero or less yields 0, which matches no listed ratio and so gets the default
  // limits.
  if (height <= 0) return 0;
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return std::nearbyint(static_cast<float>(width) / static_cast<float>(height) * 100.0f) / 100.0f;
}

void ScrollViewMap::EnableCamera() {
  const float r = ScreenRatio(engine::Screen::width(), engine::Screen::height());
  // Exact float comparison works because the ratio is already rounded to hundredths: 1024 by 768
  // gives 133.33, then 133, then 1.33.
  if (r == 1.33f) {  // 4:3
    minX = -2060, maxX = 175;
  } else if (r == 1.5f) {  // 3:2
    minX = -1700, maxX = 100;
  } else if (r == 1.6f) {  // 16:10
    minX = -1965, maxX = 75;
  } else {  // 16:9 and every other shape
    minX = -1900, maxX = 0;
  }
}

void ScrollViewMap::Update() {
  if (!rectContent) return;
  engine::Vec3 p = rectContent->transform().localPosition();
  p.x = engine::Mathf::Clamp(p.x, minX, maxX);
  rectContent->transform().setLocalPosition(p);
}

}  // namespace game
