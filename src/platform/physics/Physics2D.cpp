/*
 * Forwards each call to the current engine's PhysicsWorld, looked up anew every time and added on
 * first use, so no state is held here.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Vec2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
// Also wakes the built bodies, so sleeping ones feel the new gravity.
void Physics2D::setGravity(Vec2 g) { PhysicsWorld::Get().setGravity(g); }
bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics2D::setQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return PhysicsWorld::Get().GetIgnoreLayerCollision(layerA, layerB);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
  // The offset gives both direction and length: (1,1) to (4,5) yields (3,4), length 5. Equal
  // points yield length 0, which the world answers with a point test.
  Vec2 d = end - start;
  return PhysicsWorld::Get().Raycast(start, d, d.magnitude(), layerMask);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return PhysicsWorld::Get().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  return PhysicsWorld::Get().OverlapPoint(point, layerMask);
}

}  // namespace engine
