#pragma once
// The vehicle catalogue of the game scene: spawns the chosen vehicle. Only the spawn the launch
// controller calls is here so far; the vehicle code fills in the catalogue.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace game {

class VehiclesMovement;

class VehiclesManager : public engine::Component {
 public:
  engine::Template vehiclePref;  // stands in for the catalogue until it exists

  // Spawns the chosen vehicle and returns its controller, not yet prepared (the caller runs
  // its _Start).
  virtual VehiclesMovement* create_vehiclesMovement();
};

}  // namespace game
