#pragma once
// Physics settings and queries of the current engine's world, for game code.
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Physics2D {
 public:
  static Vec2 gravity();
  static void setGravity(Vec2 g);
  // Whether casts report trigger colliders (on by default).
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool hit);

  // Switches collisions between two layers off (ignore) or on. Applies to pairs already
  // touching: they separate (and report their exit) on the next step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // The closest collider on a masked layer crossed by the segment or ray. A start point inside
  // a collider is a hit at distance 0.
  static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = LayerMask::kEverything);
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Mathf::Infinity,
                              int layerMask = LayerMask::kEverything);
  // The first collider on a masked layer containing the point (null when none).
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::kEverything);
};

}  // namespace engine
