/*
 * Manages the life of a Box2D joint on behalf of its component. Enabling or changing a setting
 * only queues the component; Build later resolves both bodies, computes the anchors and the rest
 * angle, and has the subclass create the joint. DestroyJoint, JointLost and Break are the three
 * ways it goes away again, and each takes it out of the world's registry. The *Known_ flags decide
 * what a rebuild keeps and what it measures afresh.
 */
#include "platform/physics/Joint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

// A joint that was never enabled has no world_ and nothing to undo.
Joint2D::~Joint2D() {
  if (!world_) return;
  world_->Unqueue(this);
  DestroyJoint();
}

// Binds world_ on first use. Build and DestroyJoint read world_ directly, so they rely on OnEnable
// having come through here.
PhysicsWorld& Joint2D::world() {
  if (!world_) world_ = &PhysicsWorld::Get();
  return *world_;
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::OnEnable() { world().QueueJoint(this); }

void Joint2D::OnDisable() {
  world().Unqueue(this);
  DestroyJoint();
}

void Joint2D::OnDestroy() { OnDisable(); }

// Before the first enable this queues nothing; the changed fields are picked up when OnEnable
// queues the joint.
void Joint2D::Rebuild() {
  DestroyJoint();
  if (world_ && isActiveAndEnabled()) world_->QueueJoint(this);
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  hadConnectedBody_ = body != nullptr;
  if (autoConfigure_) connectedAnchorKnown_ = false;
  referenceKnown_ = false;  // a new pair of bodies: its rest pose is the current one
  Rebuild();
}

// The reference angle is kept, so moving the anchor does not redefine the rest pose.
void Joint2D::setAnchor(Vec2 localPoint) {
  anchor_ = localPoint;
  if (autoConfigure_) connectedAnchorKnown_ = false;
  Rebuild();
}

void Joint2D::setConnectedAnchor(Vec2 localPoint) {
  connectedAnchor_ = localPoint;
  autoConfigure_ = false;
  connectedAnchorKnown_ = true;
  Rebuild();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
  autoConfigure_ = on;
  if (on) connectedAnchorKnown_ = false;
  Rebuild();
}

// Box2D takes this flag only when a joint is created, hence the rebuild.
void Joint2D::setEnableCollision(bool on) {
  if (enableCollision_ == on) return;
  enableCollision_ = on;
  Rebuild();
}

// Failures that waiting cannot cure clear queued_; a body that is not ready yet leaves it set.
void Joint2D::Build() {
  if (joint_) return;
  if (broken_ || !isActiveAndEnabled()) {
    queued_ = false;
    return;
  }
  Rigidbody2D* own = attachedRigidbody();
  if (!own) {
    Debug::Log("Joint2D on \"" + gameObject().name() + "\" needs a Rigidbody2D on its object");
    queued_ = false;
    return;
  }
  Rigidbody2D* other = connectedBody_.get();
  // Without this check a destroyed connected body would read as "none" and pin the joint to the
  // world.
  if (hadConnectedBody_ && !other) {
    queued_ = false;  // the connected body is gone for good
    return;
  }
  b2Body* ownBody = own->EnsureBody();
  b2Body* otherBody = other ? other->EnsureBody() : world_->groundBody_;
  if (!ownBody || !otherBody) return;  // waits until both bodies are in the world
  if (ownBody == otherBody) {
    Debug::Log("Joint2D on \"" + gameObject().name() + "\" connects its body to itself");
    queued_ = false;
    return;
  }
  Frame f;
  f.own = ownBody;
  f.connected = otherBody;
  f.anchorWorld = transform().TransformPoint(anchor_);
  if (autoConfigure_ && !connectedAnchorKnown_) {
    connectedAnchor_ = other ? other->transform().InverseTransformPoint(f.anchorWorld) : f.anchorWorld;
    connectedAnchorKnown_ = true;
  }
  f.connectedAnchorWorld = other ? other->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
  const float relative = ownBody->GetAngle() - otherBody->GetAngle();
  // Measured once per pair of bodies. If the first build finds 30 degrees and a rebuild happens at
  // 45, the reference stays 30 and a hinge reads 15.
  if (!referenceKnown_) {
    referenceAngle_ = relative;
    referenceKnown_ = true;
  }
  f.referenceAngle = referenceAngle_;
  joint_ = CreateJoint(*world_->world_, f);
  if (!joint_) {
    queued_ = false;
    return;
  }
  joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  // The side depends on the subclass: a hinge passes its own body as B, a fixed joint as A.
  ownIsB_ = joint_->GetBodyB() == ownBody;
  reactionForce_ = {};
  reactionTorque_ = 0;
  world_->joints_.Add(this, registryIndex_);
}

// Unlinks component and joint in both directions before Box2D frees the joint, so neither can be
// reached through the other.
void Joint2D::DestroyJoint() {
  if (!joint_) return;
  b2Joint* j = joint_;
  joint_ = nullptr;
  world_->joints_.Remove(this, registryIndex_);
  j->GetUserData().pointer = 0;
  world_->world_->DestroyJoint(j);
}

// Box2D is already freeing the joint here, so it must not be destroyed a second time; the
// component queues for a new one.
void Joint2D::JointLost() {
  joint_ = nullptr;
  world_->joints_.Remove(this, registryIndex_);
  if (isActiveAndEnabled() && !broken_) world_->QueueJoint(this);
}

void Joint2D::Break() {
  // Set first, so that a rebuild requested from onBreak is turned away by Build.
  broken_ = true;
  // Read before DestroyJoint, which clears joint_.
  b2Body* bodies[2] = {joint_->GetBodyA(), joint_->GetBodyB()};
  DestroyJoint();
  // Limbs that overlap start colliding now rather than when they next move apart and back.
  for (b2Body* b : bodies)
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  // The message is skipped if onBreak leaves this Ref absent.
  Ref<Joint2D> self(this);
  if (onBreak) onBreak(*this);
  if (self && gameObject().activeInHierarchy()) gameObject().SendMessage("OnJointBreak2D");
  Object::Destroy(this);
}

}  // namespace engine
