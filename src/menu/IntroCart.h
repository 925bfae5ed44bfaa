#pragma once
// The menu intro's own small cart: a chassis on two motor-driven wheels with a dummy strapped to
// the seat by a joint that gives way in a hard crash, so the dummy flies on when the cart stops.
// Nothing else drives it; the menu's Intro prepares and launches it like any vehicle.
#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

class IntroCart : public VehiclesMovement {
 public:
  static constexpr float kDriveSeconds = 10000;  // the motors simply keep running

  bool intro = true;
  std::array<engine::Ref<engine::WheelJoint2D>, 2> wheels;
  engine::Ref<engine::FixedJoint2D> seat;  // the rider's strap
  std::vector<engine::Ref<engine::Rigidbody2D>> riderParts;
  float motorSpeed = 900;      // degrees per second at full charge
  float motorTorque = 600;
  bool driving = false;
  float driveTimeLeft = 0;

  void _Start() override;
  void _MoveVehicles(float ratioDuration) override;
  void Update() override;
};

}  // namespace game
