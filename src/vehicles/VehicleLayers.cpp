/*
 * Looks a layer up by name on every call and adds it when the lookup gives a negative index, so
 * callers need no setup order.
 */
#include "vehicles/VehicleLayers.h"

#include <string>

#include "platform/physics/LayerMask.h"

namespace game {

namespace {
int Layer(const char* name) {
  int layer = engine::LayerMask::NameToLayer(name);
  return layer >= 0 ? layer : engine::LayerMask::AddLayer(name);
}
}  // namespace

int VehicleLayers::Player() { return Layer("Player"); }
int VehicleLayers::Vehicles() { return Layer("VEHICLES"); }
int VehicleLayers::Ground() { return Layer("GROUND"); }

}  // namespace game
