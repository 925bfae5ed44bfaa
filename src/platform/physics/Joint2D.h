#pragma once
// Base of the joints. A joint sits on an object with a Rigidbody2D and ties that body to its
// connected body (or, without one, to a fixed point of the world). Anchors are in the local
// space of the joint's object and of the connected body's object; with
// autoConfigureConnectedAnchor (the default) the connected anchor is wherever the anchor is when
// the joint is built, so nothing jumps. The Box2D joint is built at the next physics step (or
// query) once both bodies are in the world, so creation order does not matter.
//
// Breaking: after each step, a joint whose reaction force exceeds breakForce (or torque exceeds
// breakTorque) is removed: its onBreak callback runs, its object gets the operation
// "OnJointBreak2D" (SendMessage), and the component is destroyed at the end of the frame, so
// every Ref to it tests absent from then on.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public Component {
 public:
  ~Joint2D() override;

  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  // Re-creates the joint between the bodies as they stand now.
  void setConnectedBody(Rigidbody2D* body);

  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 localPoint);
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void setConnectedAnchor(Vec2 localPoint);  // turns autoConfigureConnectedAnchor off
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void setAutoConfigureConnectedAnchor(bool on);
  // Whether the two bodies collide with each other (off by default).
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool on);

  float breakForce() const { return breakForce_; }
  void setBreakForce(float f) { breakForce_ = f; }
  float breakTorque() const { return breakTorque_; }
  void setBreakTorque(float t) { breakTorque_ = t; }

  // Force (world frame) and torque the joint applied to its own body during the last step,
  // computed with that step's length. Zero until the joint has stepped; a sleeping pair keeps
  // the value of its last awake step.
  Vec2 reactionForce() const { return reactionForce_; }
  float reactionTorque() const { return reactionTorque_; }
  bool broken() const { return broken_; }
  // Present while the Box2D joint exists.
  bool simulated() const { return joint_ != nullptr; }

  std::function<void(Joint2D&)> onBreak;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Joint2D() = default;
  // Where the joint's pieces are when it is built.
  struct Frame {
    b2Body* own = nullptr;
    b2Body* connected = nullptr;  // the world's ground body when there is no connected body
    Vec2 anchorWorld;
    Vec2 connectedAnchorWorld;
    float referenceAngle = 0;  // own rotation minus connected rotation at the first build, radians
  };
  virtual b2Joint* CreateJoint(b2World& world, const Frame& frame) = 0;
  // Rebuilds the joint at the next step (anchors or kind of joint changed).
  void Rebuild();
  b2Joint* joint_ = nullptr;

 private:
  friend class PhysicsWorld;
  void Build();
  void DestroyJoint();
  void JointLost();  // Box2D destroyed it with a body
  void Break();
  PhysicsWorld& world();

  PhysicsWorld* world_ = nullptr;
  int registryIndex_ = -1;
  bool queued_ = false;
  bool broken_ = false;
  bool ownIsB_ = true;  // which Box2D side the joint's own body is
  bool enableCollision_ = false;
  bool autoConfigure_ = true;
  bool connectedAnchorKnown_ = false;
  bool hadConnectedBody_ = false;  // a connected body was set (its loss is not "the world")
  bool referenceKnown_ = false;
  float referenceAngle_ = 0;
  Ref<Rigidbody2D> connectedBody_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  float breakForce_ = Mathf::Infinity;
  float breakTorque_ = Mathf::Infinity;
  Vec2 reactionForce_;
  float reactionTorque_ = 0;
};

}  // namespace engine
