#pragma once
// Puts a map's hazards back to their start when the launch is reset (a reset button, Again, a
// game without points), so every game of a visit meets the map as the first one did: fresh rocks
// waiting, the first drop a whole interval after the launch, no arrows, the crates standing where
// the map put them, the loose boxes and barrels back in their pile, no blast still shoving, and
// the hazards' dice at the start of their sequence.
namespace game {

class HazardReset {
 public:
  // Hooks the reset into the launch controller; each hazard calls it when it comes to life.
  static void Install();
  static void ResetAll();
};

}  // namespace game
