/*
 * Normalises the offset to posEnd into Direction, leaving zero when the two points practically
 * coincide.
 */
#include "launch/DirectionAddForce.h"

namespace game {

void DirectionAddForce::Start() {
  if (!posEnd) return;
  engine::Vec3 d = posEnd->transform().position() - transform().position();
  float length = d.magnitude();
  Direction = length > 1e-6f ? d * (1.0f / length) : engine::Vec3{};
}

}  // namespace game
