/*
 * Keeps a component's settings and its Box2D body in step. Setters store the value in a field and
 * pass it to the body if there is one; Build copies the fields into a new body, and DestroyBody
 * reads the velocities back, so motion survives a disable and enable. Enabling only queues the
 * component with the world, while EnsureBody builds at once for callers that need the body now.
 * Changes to mass, type or fixed rotation end in ApplyMassData, since Box2D's own mass computation
 * would otherwise win.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsShared.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {
b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Null when no world was ever asked for, or when the world let go of this component
  // (ForgetBuiltObjects); there is nothing to undo then.
  if (!world_) return;
  world_->Unqueue(this);
  DestroyBody();
}

PhysicsWorld& Rigidbody2D::world() {
  if (!world_) world_ = &PhysicsWorld::Get();
  return *world_;
}

void Rigidbody2D::OnEnable() { world().QueueBody(this); }

void Rigidbody2D::OnDisable() {
  world().Unqueue(this);
  DestroyBody();
}

void Rigidbody2D::OnDestroy() { OnDisable(); }

// Returns null while the component is disabled or its object inactive, so callers must check.
b2Body* Rigidbody2D::EnsureBody() {
  if (!body_ && enabled() && gameObject().activeInHierarchy()) Build();
  return body_;
}

// Expects no body yet: body_ is overwritten, not released.
void Rigidbody2D::Build() {
  PhysicsWorld& w = world();
  Transform& t = transform();
  b2BodyDef d;
  d.type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
  d.position = B2(t.position().xy());
  d.angle = t.rotation() * Mathf::Deg2Rad;
  d.linearVelocity = B2(velocity_);
  d.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
  d.linearDamping = linearDrag_;
  d.angularDamping = angularDrag_;
  d.allowSleep = sleepingAllowed_;
  d.fixedRotation = freezeRotation_;
  d.bullet = continuous_;
  d.gravityScale = gravityScale_;
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = w.world_->CreateBody(&d);
  w.bodies_.Add(this, registryIndex_);
  depth_ = physics_detail::DepthOf(gameObject());
  w.bodiesUnsorted_ = true;
  // Remembers which transform version the body matches; PhysicsWorld::Rebuild compares it to tell
  // whether the game has moved the object since.
  syncedVersion_ = t.worldVersion();
  pose_ = &t;
  t.setReadByPhysics();

  // Colliders below that this body now carries move onto it (from a static body or a body
  // further up).
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) {
    if (!c->enabled() || physics_detail::BodyFor(c->gameObject()) != this) continue;
    if (c->built()) {
      if (c->attached_ == this) continue;
      // Its old fixtures go first, or the collider would exist on two bodies at once.
      c->DestroyFixtures();
    }
    c->Build();
  }
  // Comes after the loop because the computed mass and centre depend on all the fixtures.
  ApplyMassData();
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // Box2D's values are newer than the fields after a step, so they are saved before the body goes.
  velocity_ = V2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * Mathf::Rad2Deg;
  b2Body* b = body_;
  // Cleared before Box2D destroys the body, so that code called back during the destruction
  // already finds this component without one.
  body_ = nullptr;
  world_->bodies_.Remove(this, registryIndex_);
  world_->bodiesUnsorted_ = true;
  // Box2D tells the colliders and joints on it (they wait to be rebuilt) and ends its contacts.
  world_->world_->DestroyBody(b);
}

// Box2D recomputes mass from the fixtures whenever they or the type change; the engine's mass
// and inertia (about the centre of mass) are laid over that every time.
void Rigidbody2D::ApplyMassData() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Starts again from the fixtures; otherwise the values laid over last time would be taken for
  // computed ones.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  const float computedMass = md.mass;
  const b2Vec2 c = md.center;
  // Box2D gives inertia about the body's origin, so the centre's share is taken off. With computed
  // mass 2, centre (3, 0) and md.I 20, this leaves 20 - 2 * 9 = 2. If mass_ is 4, the inertia
  // scales to 2 * 4 / 2 = 4, and goes back as 4 + 4 * 9 = 40.
  const float computedInertia = std::max(0.0f, md.I - computedMass * b2Dot(c, c));
  const float m = useAutoMass_ ? computedMass : mass_;
  float inertia = customInertia_ ? inertia_
                                 : (computedMass > 0 ? computedInertia * m / computedMass : 0.0f);
  md.mass = m;
  // Zero is passed on as plain zero, without the shift, which leaves the body unable to be spun by
  // torque.
  md.I = inertia > 0 ? inertia + m * b2Dot(c, c) : 0.0f;
  body_->SetMassData(&md);
}

void Rigidbody2D::setKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (kinematic) {
    // The fields are cleared too, so a body built later starts at rest; switching back to dynamic
    // does not bring the old velocity back.
    velocity_ = {};
    angularVelocity_ = 0;
  }
  if (body_) ApplyType();
}

void Rigidbody2D::ApplyType() {
  b2BodyType type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
  if (body_->GetType() == type) return;
  if (kinematic_) {
    // Held still: a kinematic body would otherwise keep drifting with its last velocity.
    body_->SetLinearVelocity({0, 0});
    body_->SetAngularVelocity(0);
  }
  // SetType destroys the body's contacts, which are reported as ended during the call; the pair of
  // calls brackets exactly that.
  world_->BeginTypeSwitch();
  body_->SetType(type);
  world_->EndTypeSwitch();
  ApplyMassData();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? V2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(B2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Rigidbody2D::mass() const {
  // Box2D reports zero mass for a kinematic body, so the stored mass is returned for it instead.
  if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::setMass(float m) {
  // Box2D replaces a mass of zero or less with 1, so a tiny positive floor is kept: setMass(0)
  // stores 0.0001.
  mass_ = std::max(m, 1e-4f);
  ApplyMassData();
}

void Rigidbody2D::setUseAutoMass(bool autoMass) {
  useAutoMass_ = autoMass;
  ApplyMassData();
}

float Rigidbody2D::inertia() const {
  if (body_ && body_->GetType() == b2_dynamicBody) {
    b2Vec2 c = body_->GetLocalCenter();
    // Same shift from origin to centre of mass as in ApplyMassData.
    return std::max(0.0f, body_->GetInertia() - body_->GetMass() * b2Dot(c, c));
  }
  return customInertia_ ? inertia_ : 0.0f;
}

void Rigidbody2D::setInertia(float inertia) {
  customInertia_ = true;
  inertia_ = std::max(inertia, 0.0f);
  ApplyMassData();
}

void Rigidbody2D::ResetInertia() {
  customInertia_ = false;
  ApplyMassData();
}

Vec2 Rigidbody2D::centerOfMass() const { return body_ ? V2(body_->GetLocalCenter()) : Vec2{}; }

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? V2(body_->GetWorldCenter()) : transform().position().xy();
}

void Rigidbody2D::setGravityScale(float s) {
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    // A sleeping body is not stepped and would hang where it is despite the new gravity.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::setLinearDrag(float d) {
  linearDrag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  // SetFixedRotation makes Box2D recompute the mass from the fixtures, which discards the engine's
  // values.
  ApplyMassData();
}

void Rigidbody2D::setContinuous(bool on) {
  continuous_ = on;
  if (body_) body_->SetBullet(on);
}

b2Body* Rigidbody2D::BodyToPush() {
  // A force must reach the body that steps: a rebuild that waits is done first.
  if (world_ && world_->rebuildRequested_) world_->Flush();
  return EnsureBody();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  b2Body* b = BodyToPush();
  // The push is dropped, not stored, when there is no body or it is kinematic.
  if (!b || b->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Force) b->ApplyForceToCenter(B2(force), true);
  else b->ApplyLinearImpulseToCenter(B2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  b2Body* b = BodyToPush();
  if (!b || b->GetType() != b2_dynamicBody) return;
  // The turning effect depends on where the body is: take a transform set this frame first.
  world().Flush();
  if (mode == ForceMode2D::Force) b->ApplyForce(B2(force), B2(worldPoint), true);
  else b->ApplyLinearImpulse(B2(force), B2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = BodyToPush();
  if (!b || b->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Force) b->ApplyTorque(torque, true);
  else b->ApplyAngularImpulse(torque, true);
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  // Without a body the spin is left out: the stored linear velocity is the answer for any point.
  return body_ ? V2(body_->GetLinearVelocityFromWorldPoint(B2(worldPoint))) : velocity_;
}

Vec2 Rigidbody2D::position() const {
  return body_ ? V2(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().rotation();
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::Sleep() {
  // Builds the body if need be, since no field could remember the sleep for later. WakeUp needs no
  // such step: a new body starts awake.
  if (b2Body* b = EnsureBody()) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::setSleepingAllowed(bool allowed) {
  sleepingAllowed_ = allowed;
  if (body_) body_->SetSleepingAllowed(allowed);
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  if (!body_) return false;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    // Box2D keeps a contact as soon as the bounding boxes overlap; only this tells whether the
    // shapes meet.
    if (!c->IsTouching()) continue;
    b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    auto* collider = reinterpret_cast<Collider2D*>(other->GetUserData().pointer);
    if (physics_detail::InMask(layerMask, collider->layer())) return true;
  }
  return false;
}

}  // namespace engine
