/*
 * Welds two bodies together, rigidly or with an angular spring. CreateJoint turns the world-space
 * frame prepared by the base class into a Box2D weld definition, and setSpring stores new spring
 * values and pushes them into a joint that already exists.
 */
#include "platform/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

b2Joint* FixedJoint2D::CreateJoint(b2World& world, const Frame& f) {
  b2WeldJointDef d;
  d.bodyA = f.own;
  d.bodyB = f.connected;
  d.localAnchorA = f.own->GetLocalPoint({f.anchorWorld.x, f.anchorWorld.y});
  d.localAnchorB = f.connected->GetLocalPoint({f.connectedAnchorWorld.x, f.connectedAnchorWorld.y});
  // With own at 30 degrees and connected at 10, the frame holds 20 and Box2D needs 10 - 30 = -20.
  d.referenceAngle = -f.referenceAngle;  // Box2D measures B (connected) relative to A (own)
  // Needs bodyA and bodyB set, since the stiffness is derived from their inertia.
  if (frequency_ > 0) b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, d.bodyA, d.bodyB);
  d.collideConnected = enableCollision();
  return world.CreateJoint(&d);
}

void FixedJoint2D::setSpring(float frequencyHz, float dampingRatio) {
  frequency_ = std::max(0.0f, frequencyHz);
  dampingRatio_ = std::max(0.0f, dampingRatio);
  if (!joint_) return;
  // Both stay zero at frequency 0, which makes the weld rigid again.
  float stiffness = 0, damping = 0;
  if (frequency_ > 0)
    b2AngularStiffness(stiffness, damping, frequency_, dampingRatio_, joint_->GetBodyA(), joint_->GetBodyB());
  static_cast<b2WeldJoint*>(joint_)->SetStiffness(stiffness);
  static_cast<b2WeldJoint*>(joint_)->SetDamping(damping);
}

}  // namespace engine
