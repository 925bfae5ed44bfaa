#pragma once
// Lets the joint's body turn about the anchor relative to the connected body. The joint angle is
// the body's rotation relative to the connected body, counter-clockwise, zero in the pose the
// joint was first built in; the limits are in the same terms. The reaction acts on this body.
#include "platform/physics/Joint2D.h"
#include "platform/physics/JointSettings2D.h"

namespace engine {

class HingeJoint2D : public Joint2D {
 public:
  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second

  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  float lowerAngle() const { return lower_; }
  float upperAngle() const { return upper_; }
  // Degrees; a reversed pair is swapped.
  void setLimits(float lowerDegrees, float upperDegrees);
  JointAngleLimits2D limits() const { return {lower_, upper_}; }
  void setLimits(JointAngleLimits2D l) { setLimits(l.min, l.max); }

  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  float motorSpeed() const { return motorSpeed_; }  // degrees per second, counter-clockwise
  void setMotorSpeed(float degreesPerSecond);
  float maxMotorTorque() const { return maxMotorTorque_; }
  void setMaxMotorTorque(float torque);
  JointMotor2D motor() const { return {motorSpeed_, maxMotorTorque_}; }
  void setMotor(JointMotor2D m) { setMotorSpeed(m.motorSpeed); setMaxMotorTorque(m.maxMotorTorque); }

 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

 private:
  bool useLimits_ = false;
  float lower_ = 0;
  float upper_ = 0;
  bool useMotor_ = false;
  float motorSpeed_ = 0;
  float maxMotorTorque_ = 10000;
};

}  // namespace engine
