#pragma once
// How the game ends, whichever way it ends (the window closed, the quit button, SIGTERM or
// SIGINT, --frames running out): the frame loop stops, the scenes come down first, so their
// components finish what the player was shown (a reward pop-up mid-reveal pays its coins), and
// only then is the preference store saved and closed. Both writes of a claim (the coins and the
// claim's stamp) therefore reach the disk in the same last save.
#include <memory>

namespace engine {
class Engine;
}

namespace game {

class AppShutdown {
 public:
  // SIGTERM and SIGINT ask the frame loop to stop at the start of the next frame (a second
  // signal ends the process at once). Call once the engine exists.
  static void WatchTerminationSignals(engine::Engine& engine);
  // Ends an advertisement still on screen as the player left it, takes the engine down (scenes,
  // then the objects kept across loads, then the systems), then saves and closes the store, then
  // lets a GIF export the player was told of end.
  static void Close(std::unique_ptr<engine::Engine>& engine);
};

}  // namespace game
