#pragma once
// A wheel on a sprung axle: the joint sits on the vehicle's body, the connected body is the
// wheel, and the anchor is where the wheel's centre is held. A positive motor speed turns the
// wheel clockwise, which rolls the vehicle forward, to +x; the joint speed reads the same way.
#include "platform/physics/Joint2D.h"
#include "platform/physics/JointSettings2D.h"

namespace engine {

class WheelJoint2D : public Joint2D {
 public:
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  float motorSpeed() const { return motorSpeed_; }  // degrees per second, clockwise
  void setMotorSpeed(float degreesPerSecond);
  float maxMotorTorque() const { return maxMotorTorque_; }
  void setMaxMotorTorque(float torque);
  JointMotor2D motor() const { return {motorSpeed_, maxMotorTorque_}; }
  void setMotor(JointMotor2D m) { setMotorSpeed(m.motorSpeed); setMaxMotorTorque(m.maxMotorTorque); }
  // The wheel's spin relative to the vehicle, degrees per second, clockwise positive.
  float jointSpeed() const;
  float jointTranslation() const;  // along the suspension axis

  // The spring of the axle: direction in degrees (world, when built; 90 is straight up),
  // frequency in hertz and damping ratio.
  float suspensionAngle() const { return suspensionAngle_; }
  void setSuspensionAngle(float degrees);
  float suspensionFrequency() const { return frequency_; }
  float suspensionDampingRatio() const { return dampingRatio_; }
  void setSuspension(float frequencyHz, float dampingRatio);

 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

 private:
  bool useMotor_ = false;
  float motorSpeed_ = 0;
  float maxMotorTorque_ = 10000;
  float suspensionAngle_ = 90;
  float frequency_ = 2;
  float dampingRatio_ = 0.7f;
};

}  // namespace engine
