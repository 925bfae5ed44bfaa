#pragma once
// The game scene's vehicle catalogue: eleven fixed names with fixed indices, the chosen vehicle,
// and the scene spawner that turns an index into a live vehicle at its own start place.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class VehiclesCreatePlayer;
class VehiclesMovement;

class VehiclesManager : public engine::Component {
 public:
  static constexpr int kVehicleCount = 11;
  // The catalogue, by vehicle index.
  static constexpr std::string_view kNames[kVehicleCount] = {
      "SUPER CART", "POWER SEAT", "KID SCOOTER", "HOSPITAL BED", "HOVERBOARD", "MOTOR BIKE",
      "JEEP SUVS",  "SPORT BIKE", "JEEP BOMBS",  "ROADSTER",     "BULLDOZERS"};

  static engine::Ref<VehiclesManager> Instance;  // set when created; the last one wins

  engine::Ref<VehiclesCreatePlayer> vehicles_;  // the scene spawner, one entry per index
  int indexVehicles = 0;                        // the chosen vehicle; every scene load starts at 0

  void Awake() override;

  // The vehicle index of a catalogue name; an absent, unknown or differently cased name gives 0.
  static int _GetIndex(std::optional<std::string_view> s);
  // Makes `name` the chosen vehicle and restarts the attempt on it.
  void ChangeVehicle(const std::string& name);
  // Spawns the chosen vehicle and returns its controller, not yet prepared (the caller runs
  // its _Start).
  VehiclesMovement* create_vehiclesMovement();
};

}  // namespace game
