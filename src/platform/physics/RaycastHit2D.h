#pragma once
// The result of a line or ray cast: tests true when something was hit.
#include "platform/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null for a static collider
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vec2 point;
  Vec2 normal;          // surface normal at the hit (opposite the ray when it starts inside)
  float distance = 0;   // from the origin along the ray
  float fraction = 0;   // distance as a fraction of the ray's length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
