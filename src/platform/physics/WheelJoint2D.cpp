#include "platform/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
b2WheelJoint* Wheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }
}  // namespace

// Body A is the vehicle, body B the wheel. Box2D turns B counter-clockwise for a positive speed;
// the engine's positive speed is clockwise (forward, to +x), hence the signs.
b2Joint* WheelJoint2D::CreateJoint(b2World& world, const Frame& f) {
  b2WheelJointDef d;
  d.bodyA = f.own;
  d.bodyB = f.connected;
  d.localAnchorA = f.own->GetLocalPoint({f.anchorWorld.x, f.anchorWorld.y});
  d.localAnchorB = f.connected->GetLocalPoint({f.connectedAnchorWorld.x, f.connectedAnchorWorld.y});
  const float a = suspensionAngle_ * Mathf::Deg2Rad;
  d.localAxisA = f.own->GetLocalVector({std::cos(a), std::sin(a)});
  d.enableMotor = useMotor_;
  d.motorSpeed = -motorSpeed_ * Mathf::Deg2Rad;
  d.maxMotorTorque = maxMotorTorque_;
  // Without a spring (Box2D's default) the wheel would slide freely along its axle.
  if (frequency_ > 0) b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, d.bodyA, d.bodyB);
  d.collideConnected = enableCollision();
  return world.CreateJoint(&d);
}

void WheelJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) Wheel(joint_)->EnableMotor(on);
}

void WheelJoint2D::setMotorSpeed(float degreesPerSecond) {
  motorSpeed_ = degreesPerSecond;
  if (joint_) Wheel(joint_)->SetMotorSpeed(-degreesPerSecond * Mathf::Deg2Rad);
}

void WheelJoint2D::setMaxMotorTorque(float torque) {
  maxMotorTorque_ = std::max(0.0f, torque);
  if (joint_) Wheel(joint_)->SetMaxMotorTorque(maxMotorTorque_);
}

float WheelJoint2D::jointSpeed() const {
  return joint_ ? -Wheel(joint_)->GetJointAngularSpeed() * Mathf::Rad2Deg : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
  return joint_ ? Wheel(joint_)->GetJointTranslation() : 0.0f;
}

void WheelJoint2D::setSuspensionAngle(float degrees) {
  suspensionAngle_ = degrees;
  Rebuild();
}

void WheelJoint2D::setSuspension(float frequencyHz, float dampingRatio) {
  frequency_ = std::max(0.0f, frequencyHz);
  dampingRatio_ = std::max(0.0f, dampingRatio);
  if (!joint_) return;
  float stiffness = 0, damping = 0;
  if (frequency_ > 0)
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, joint_->GetBodyA(), joint_->GetBodyB());
  Wheel(joint_)->SetStiffness(stiffness);
  Wheel(joint_)->SetDamping(damping);
}

}  // namespace engine
