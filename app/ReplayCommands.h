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

namespace shell {

struct ReplayOptions {
  std::string verify;
  std::string replay;
  std::string exportPath;
  double from = 0;
  double to = -1;
  double speed = 1;
  int width = 480;

  // Adds the options; --record writes to `record` (the autoplay's option).
  void Add(CLI::App& cli, std::string& record);
  // --verify-replay or --replay: the run is about a replay file and nothing else.
  bool standalone() const { return !verify.empty() || !replay.empty(); }
  // Runs --verify-replay or --replay; the exit status.
  int Run(bool headless) const;
};

// After autoplay game `game` (0-based) of `games`: writes its replay to `path` (with more than
// one game, "R.wbx" becomes "R-1.wbx", "R-2.wbx"...); nothing when the path is empty.
bool SaveRecordedGame(engine::Engine& engine, const std::string& path, int game, int games);

}  // namespace shell
