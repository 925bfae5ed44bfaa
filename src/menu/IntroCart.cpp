/*
 * Runs both wheel motors from a launch until a countdown ends: _MoveVehicles arms it, and Update
 * counts it down and switches the motors off.
 */
#include "menu/IntroCart.h"

#include "platform/core/Time.h"

namespace game {

void IntroCart::_Start() {
  driving = false;
  for (const auto& w : wheels)
    if (w) w->setUseMotor(false);
}

void IntroCart::_MoveVehicles(float ratioDuration) {
  driving = true;
  driveTimeLeft = kDriveSeconds;
  for (const auto& w : wheels) {
    if (!w) continue;
    // The charge scales only the speed: with the default settings a ratio of 0.5 asks for 450
    // degrees per second at the full 600 torque.
    w->setMotorSpeed(motorSpeed * ratioDuration);
    w->setMaxMotorTorque(motorTorque);
    w->setUseMotor(true);
  }
}

void IntroCart::Update() {
  if (!driving) return;
  driveTimeLeft -= engine::Time::deltaTime();
  if (driveTimeLeft > 0) return;
  driving = false;
  for (const auto& w : wheels)
    if (w) w->setUseMotor(false);
}

}  // namespace game
