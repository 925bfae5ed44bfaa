#pragma once
// Game-wide run-time state shared by components that hold no references to each other. It lives
// for the whole process: scene loads never reset it.
namespace game {

class BadLogic {
 public:
  // Force multiplier for throwing the dummy out of a vehicle, unless the dummy carries its own.
  static float powerEject;
  // The map last chosen in the menu.
  static int nameMap;
  // From the launch button's release until the end-of-game countdown finishes; a reset of the
  // launch leaves it as it is.
  static bool playing;
  // The pause or results panel is up: the slow-motion controllers leave the time scale alone.
  static bool pause;
};

}  // namespace game
