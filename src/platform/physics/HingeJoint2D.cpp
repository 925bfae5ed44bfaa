/*
 * Drives a Box2D revolute joint through an interface in degrees. The fields hold the settings in
 * degrees, so they can be set before a joint exists; CreateJoint converts them to radians when the
 * base class builds one. Each setter also writes to the live joint, which avoids a rebuild and
 * keeps its reference angle.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {
namespace {
b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

// Box2D measures body B relative to body A: B is the joint's own body.
b2Joint* HingeJoint2D::CreateJoint(b2World& world, const Frame& f) {
  b2RevoluteJointDef d;
  // Connected goes in as A, so the angle Box2D reports is own minus connected minus the reference,
  // the sign jointAngle() returns without negation.
  d.bodyA = f.connected;
  d.bodyB = f.own;
  d.localAnchorA = f.connected->GetLocalPoint({f.connectedAnchorWorld.x, f.connectedAnchorWorld.y});
  d.localAnchorB = f.own->GetLocalPoint({f.anchorWorld.x, f.anchorWorld.y});
  d.referenceAngle = f.referenceAngle;
  d.enableLimit = useLimits_;
  d.lowerAngle = lower_ * Mathf::Deg2Rad;
  d.upperAngle = upper_ * Mathf::Deg2Rad;
  d.enableMotor = useMotor_;
  d.motorSpeed = motorSpeed_ * Mathf::Deg2Rad;
  d.maxMotorTorque = maxMotorTorque_;
  d.collideConnected = enableCollision();
  return world.CreateJoint(&d);
}

// Reads 0 while no Box2D joint exists, which looks the same as a joint at its rest pose.
float HingeJoint2D::jointAngle() const {
  return joint_ ? Revolute(joint_)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  return joint_ ? Revolute(joint_)->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint2D::setUseLimits(bool on) {
  useLimits_ = on;
  if (joint_) Revolute(joint_)->EnableLimit(on);
}

// Box2D requires lower <= upper: setLimits(30, -45) stores -45 and 30.
void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
  lower_ = std::min(lowerDegrees, upperDegrees);
  upper_ = std::max(lowerDegrees, upperDegrees);
  if (joint_) Revolute(joint_)->SetLimits(lower_ * Mathf::Deg2Rad, upper_ * Mathf::Deg2Rad);
}

void HingeJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) Revolute(joint_)->EnableMotor(on);
}

void HingeJoint2D::setMotorSpeed(float degreesPerSecond) {
  motorSpeed_ = degreesPerSecond;
  if (joint_) Revolute(joint_)->SetMotorSpeed(degreesPerSecond * Mathf::Deg2Rad);
}

// A negative torque counts as 0, since Box2D clamps the motor impulse between minus and plus this
// limit.
void HingeJoint2D::setMaxMotorTorque(float torque) {
  maxMotorTorque_ = std::max(0.0f, torque);
  if (joint_) Revolute(joint_)->SetMaxMotorTorque(maxMotorTorque_);
}

}  // namespace engine
