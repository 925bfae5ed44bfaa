/*
 * Offers disableAnim as a named operation and forwards it to the shop panel, if one is set.
 */
#include "vehicles/FixAnimShopVehicle.h"

#include "vehicles/VehicleSelectManager.h"

namespace game {

FixAnimShopVehicle::FixAnimShopVehicle() {
  RegisterOperation("disableAnim", [this] { disableAnim(); });
}

void FixAnimShopVehicle::disableAnim() {
  if (vehicles) vehicles->DisableAnim();
}

}  // namespace game
