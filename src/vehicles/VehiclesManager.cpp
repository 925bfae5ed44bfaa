#include "vehicles/VehiclesManager.h"

#include <string>
#include <unordered_map>

#include "launch/PlayerControlManager.h"
#include "platform/core/GameObject.h"
#include "vehicles/VehiclesCreatePlayer.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

engine::Ref<VehiclesManager> VehiclesManager::Instance;

namespace {

// Built on the first lookup and kept for the life of the program. The table's rows list
// "ROADSTER" before "JEEP BOMBS"; the lookup swaps those two rows back to catalogue order.
const std::unordered_map<std::string, int>& NameTable() {
  static const std::unordered_map<std::string, int> table = [] {
    std::unordered_map<std::string, int> t;
    t.reserve(11);
    const char* rows[] = {"SUPER CART", "POWER SEAT", "KID SCOOTER", "HOSPITAL BED",
                          "HOVERBOARD", "MOTOR BIKE", "JEEP SUVS",   "SPORT BIKE",
                          "ROADSTER",   "JEEP BOMBS", "BULLDOZERS"};
    for (int row = 0; row < 11; ++row) t.emplace(rows[row], row);
    return t;
  }();
  return table;
}

}  // namespace

void VehiclesManager::Awake() { Instance = this; }

int VehiclesManager::_GetIndex(std::optional<std::string_view> s) {
  if (!s) return 0;
  const auto& table = NameTable();
  auto it = table.find(std::string(*s));
  if (it == table.end()) return 0;
  switch (it->second) {
    case 8: return 9;
    case 9: return 8;
    default: return it->second;
  }
}

void VehiclesManager::ChangeVehicle(const std::string& name) {
  indexVehicles = _GetIndex(name);
  PlayerControlManager* control = PlayerControlManager::Instance.get();
  if (!control) return;
  control->isVehicles = true;
  control->click_Reset();
}

VehiclesMovement* VehiclesManager::create_vehiclesMovement() {
  if (!vehicles_) return nullptr;
  engine::GameObject* vehicle = vehicles_->_Player(indexVehicles);
  return vehicle ? vehicle->GetComponent<VehiclesMovement>() : nullptr;
}

}  // namespace game
