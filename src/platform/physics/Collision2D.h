#pragma once
// What a collision callback receives. Seen from the receiver: `collider`, `rigidbody` and
// `gameObject` are the other side (what was hit), `otherCollider` / `otherRigidbody` the
// receiver's own. Pointers are valid during the callback (objects are destroyed at the end of
// the frame at the earliest); the contact list is only valid during the call.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // unit, pointing from the other collider towards the receiver
  float separation = 0;
};

struct Collision2D {
  Collider2D* collider = nullptr;         // the other collider
  Collider2D* otherCollider = nullptr;    // the receiver's collider
  Rigidbody2D* rigidbody = nullptr;       // the other body (null for a static collider)
  Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body (null for a static collider)
  GameObject* gameObject = nullptr;       // the other collider's object
  Transform* transform = nullptr;         // its transform
  // Touching points now (on enter: at the first contact; on exit: none).
  std::vector<ContactPoint2D> contacts;
  // Other body's velocity minus the receiver's at the first contact point, taken before the
  // solver resolved the impact (on enter); the current one on stay and exit.
  Vec2 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
