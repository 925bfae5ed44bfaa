#pragma once
// The controller on every vehicle: seats the rider, drives off, breaks up, ejects. Only the
// operations the launch controller and the dummy call are here so far; the vehicle code fills
// them in.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class PlayerMovement;

class VehiclesMovement : public engine::Component {
 public:
  engine::Ref<PlayerMovement> playerMovenent;  // the current rider
  float countBreak = 0;

  virtual void _Start() {}
  virtual void _MoveVehicles(float /*ratioDuration*/) {}
  // Removes the vehicle, its parts and its rider.
  virtual void RemoveOb();
  virtual void PrevPose() {}
  virtual void NextPose() {}
  virtual void _Eject() {}
  virtual void OutVehicle() {}
  virtual float CountBreakVehicles() { return countBreak; }
};

}  // namespace game
