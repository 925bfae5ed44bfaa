#pragma once
// Plain settings values for joints, to keep and hand over in one piece.
namespace engine {

// Motor of a hinge or wheel: speed in degrees per second, the torque it may use to reach it.
struct JointMotor2D {
  float motorSpeed = 0;
  float maxMotorTorque = 10000;
};

// Angle limits of a hinge, degrees.
struct JointAngleLimits2D {
  float min = 0;
  float max = 0;
};

}  // namespace engine
