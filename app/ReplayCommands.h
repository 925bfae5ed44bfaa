#pragma once
// The replay options of the command line: --record FILE (autoplay), --verify-replay FILE,
// --replay FILE (the viewer), with --export OUT.gif [--from S] [--to S] [--speed X] [--width W].
#include <string>

namespace CLI {
class App;
}
namespace engine {
class Engine;
}

namespace app {

struct ReplayOptions {
  std::string record;
  std::string verify;
  std::string replay;
  std::string exportPath;
  double from = 0;
  double to = -1;
  double speed = 1;
  int width = 480;

  void Add(CLI::App& cli);
  // --verify-replay or --replay: the run is about a replay file and nothing else.
  bool standalone() const { return !verify.empty() || !replay.empty(); }
  // Runs --verify-replay or --replay; the exit status.
  int Run(bool headless) const;
  // After autoplay game `game` (0-based) of `games`: writes its replay when --record was given.
  bool SaveGame(engine::Engine& engine, int game, int games) const;
};

}  // namespace app
