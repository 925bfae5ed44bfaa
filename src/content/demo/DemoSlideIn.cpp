/*
 * Eases the widget's local position from its offset to zero once the delay has passed.
 */
#include "content/demo/DemoSlideIn.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game::demo {

void DemoSlideIn::Update() {
  elapsed_ += engine::Time::deltaTime();
  float t = engine::Mathf::Clamp01((elapsed_ - delay) / duration);
  // Ease out with overshoot.
  const float c1 = 1.70158f, c3 = c1 + 1;
  float u = t - 1;
  // At t = 0, u is -1 and e is 0; at t = 1, e is 1. In between e exceeds 1, which carries p past
  // zero.
  float e = 1 + c3 * u * u * u + c1 * u * u;
  engine::Vec2 p = from * (1 - e);
  transform().setLocalPosition({p.x, p.y, 0});
}

}  // namespace game::demo
