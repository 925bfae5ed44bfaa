#include "vehicles/VehiclesMovement.h"

#include "launch/PlayerMovement.h"

namespace game {

void VehiclesMovement::RemoveOb() {
  if (playerMovenent) engine::Object::Destroy(&playerMovenent->gameObject());
  engine::Object::Destroy(&gameObject());
}

}  // namespace game
