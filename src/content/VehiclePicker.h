#pragma once
// Picks a vehicle in the game scene the way a player does: taps the HUD's vehicle button, waits
// for the shop panel, buys the entry first when it is locked and the wallet can pay, and taps
// the entry. "NONE" picks going on foot. Used by the autoplay and the command line.
#include <string>

namespace engine {
class Engine;
}

namespace game {

class VehiclePicker {
 public:
  // True once the attempt stands ready on the vehicle. False with `why` set to one line for the
  // player: an unknown name, a locked vehicle the wallet cannot pay, or a scene without a shop.
  static bool Pick(engine::Engine& engine, const std::string& name, std::string& why);
};

}  // namespace game
