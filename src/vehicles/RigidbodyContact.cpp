/*
 * Watches a rider's holds on its vehicle and turns their failure into one tear-off. A hold fails
 * either when the physics breaks its joint, handled in the onBreak callback, or when FixedUpdate
 * finds its pull over the limit and disconnects it. Both ways return the excess impulse to the
 * rider and set torn_, which the end of FixedUpdate turns into thrown_ and a single onTornOff
 * call.
 */
#include "vehicles/RigidbodyContact.h"

#include <algorithm>

#include "launch/PlayerMovement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

void RigidbodyContact::Awake() {
  for (auto& joint : fixedJointARM) {
    if (!joint) continue;
    joint->setBreakForce(breakForceARM);
    // A break while the rider is parked or already thrown is ignored. The callback only marks
    // torn_; onTornOff waits for FixedUpdate.
    joint->onBreak = [self = engine::Ref<RigidbodyContact>(this)](engine::Joint2D& hold) {
      if (!self || !self->Riding()) return;
      // The step that broke it already stopped the rider with the vehicle.
      self->GiveBack(ExcessImpulse(hold.reactionForce(), hold.breakForce(), engine::Time::deltaTime()) * -1.0f);
      self->torn_ = true;
    };
  }
}

engine::Vec2 RigidbodyContact::ExcessImpulse(engine::Vec2 force, float limit, float dt) {
  const float magnitude = force.magnitude();
  if (!(magnitude > limit) || !(dt > 0)) return {};
  // Force (-300, 0) with limit 100 and dt 0.02 gives (-4, 0); callers negate it, so the rider gets
  // (4, 0) back.
  return force * ((magnitude - limit) / magnitude * dt);
}

engine::Vec2 RigidbodyContact::Pull(engine::Vec2 force, float vehicleDegrees) {
  // Backwards and down are the negative axes of the vehicle's own frame, so the force is turned
  // into it, clipped and turned back. At 0 degrees (-30, 40) becomes (-30, 0).
  const engine::Vec2 local = force.Rotated(-vehicleDegrees);
  return engine::Vec2{std::min(local.x, 0.0f), std::min(local.y, 0.0f)}.Rotated(vehicleDegrees);
}

bool RigidbodyContact::Riding() const {
  if (thrown_) return false;
  auto* rider = GetComponent<PlayerMovement>();
  return rider && rider->rg2d && !rider->rg2d->isKinematic();
}

void RigidbodyContact::FixedUpdate() {
  if (!Riding()) return;  // parked riders are held still
  // The holds' forces are those of the step just gone, which had this step's length.
  const float dt = engine::Time::deltaTime();
  for (auto& joint : fixedJointARM) {
    if (!joint || !joint->enabled() || !joint->simulated() || !joint->connectedBody()) continue;
    const float limit = &joint->gameObject() == &gameObject() ? seatPull : gripPull;
    const engine::Vec2 pull = Pull(joint->reactionForce(), joint->connectedBody()->rotation());
    if (pull.magnitude() <= limit) continue;
    GiveBack(ExcessImpulse(pull, limit, dt) * -1.0f);
    joint->setConnectedBody(nullptr);
    joint->setEnabled(false);
    torn_ = true;
  }
  if (!torn_) return;
  // Set before the callback, so Riding() is already false for whatever the callback sets off.
  thrown_ = true;
  if (onTornOff) onTornOff();
}

void RigidbodyContact::GiveBack(engine::Vec2 impulse) {
  // Over the whole rider, so its own hinges feel no jolt from it.
  auto* rider = GetComponent<PlayerMovement>();
  if (!rider || impulse.sqrMagnitude() == 0) return;
  std::vector<engine::Rigidbody2D*> bodies;
  float mass = 0;
  auto add = [&](engine::Rigidbody2D* body) {
    // A body listed twice must count once, or its mass and its speed change would both double.
    if (!body || body->isKinematic() || std::find(bodies.begin(), bodies.end(), body) != bodies.end()) return;
    bodies.push_back(body);
    mass += body->mass();
  };
  add(rider->rg2d.get());
  for (const auto& body : rider->rg2dchils) add(body.get());
  if (!(mass > 0)) return;
  const engine::Vec2 dv = impulse * (1.0f / mass);
  for (engine::Rigidbody2D* body : bodies) body->setVelocity(body->velocity() + dv);
}

}  // namespace game
