#pragma once
// The physics layers the vehicles rely on: "Player" (the dummy), "VEHICLES" (the vehicle's
// colliders) and "GROUND" (what wheels roll on). A layer not yet named gets the first free slot,
// so a vehicle always finds the same layer the content builders put its colliders on.
namespace game {

class VehicleLayers {
 public:
  static int Player();
  static int Vehicles();
  static int Ground();
};

}  // namespace game
