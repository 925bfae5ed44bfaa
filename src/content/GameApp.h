#pragma once
// Puts the game together: an engine with every system the game scene needs (physics, animators,
// particles, camera follow, drawing, widgets, sound), the game's content registered, and the
// scene "Main" opened on a chosen map. The command line, the tests and the benchmarks all start
// the game through here, so they run the same game.
#include <memory>
#include <string>

namespace engine {
class Clock;
class Engine;
}

namespace game {

struct AppConfig {
  enum class Display { Headless, Window, Offscreen };
  Display display = Display::Headless;
  double frameRate = 60;       // the simulated clock (headless and offscreen)
  bool realClock = false;      // the window runs on real time unless a screenshot is wanted
                               // (on the simulated clock it then draws at most 60 frames a second)
  bool drawing = true;         // headless: keep the (null) renderer, so widgets have a screen
  std::string renderer;        // SDL renderer name for the window
  bool soundDevice = false;    // open the sound device (else the silent recorder)
  // The local advertising, game service and sharing (their cards and dialogs over the game);
  // otherwise the scripted stand-ins, which answer at once and show nothing (tests, autoplay).
  bool localServices = false;
  // With the stand-ins: the local advertising all the same, its card drawn over the game and
  // counting down on the engine's clock (autoplay watching rewarded advertisements).
  bool localAds = false;
  // The game scene is recorded for replays (off only to measure what recording costs).
  bool recordReplays = true;
};

class GameApp {
 public:
  // The engine with its systems and the game's content. Null (with one line on standard
  // error) when the window cannot be opened.
  // A given clock replaces the configured one (a replay's recorded frames).
  static std::unique_ptr<engine::Engine> CreateEngine(const AppConfig& config,
                                                      std::unique_ptr<engine::Clock> clock = nullptr);
  // Sets the map and loads "Main" at once.
  static void OpenMain(engine::Engine& engine, int map);
};

}  // namespace game
