#pragma once
// Small helpers shared by the physics module's sources. Internal.
#include "platform/core/GameObject.h"

namespace engine {

class Rigidbody2D;
class Collider2D;

namespace physics_detail {

// The nearest enabled Rigidbody2D on the object or its parents.
Rigidbody2D* BodyFor(const GameObject& g);
// Whether bit `layer` of the mask is set.
inline bool InMask(int layerMask, int layer) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}
inline int DepthOf(const GameObject& g) {
  int d = 0;
  for (const GameObject* p = g.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace physics_detail
}  // namespace engine
