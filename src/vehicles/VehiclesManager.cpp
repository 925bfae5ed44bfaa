#include "vehicles/VehiclesManager.h"

#include "vehicles/VehiclesMovement.h"

namespace game {

VehiclesMovement* VehiclesManager::create_vehiclesMovement() {
  if (vehiclePref.empty()) return nullptr;
  engine::GameObject* vehicle = engine::Instantiate(vehiclePref);
  return vehicle ? vehicle->GetComponent<VehiclesMovement>() : nullptr;
}

}  // namespace game
