// The wobblix command line: parses the options and hands them to the game's launcher.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

int main(int argc, char** argv) {
  CLI::App app{"Wobblix: launch a crash-test dummy down a course and watch it break.", "wobblix"};
  bool headless = false;
  long long frames = -1;
  double frameRate = 60.0;
  unsigned long long seed = 0;
  bool seedGiven = false;
  std::string prefsPath;
  int map = 0;
  app.add_flag("--headless", headless, "Run without a window on the simulated clock");
  app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--frame-rate", frameRate, "Simulated frames per second (headless)")
      ->check(CLI::Range(1.0, 10000.0));
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the random source");
  app.add_option("--prefs", prefsPath, "Path of the saved-progress file");
  app.add_option("--map", map, "Map to open")->check(CLI::NonNegativeNumber);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "wobblix: %s (see wobblix --help)\n", e.what());
    return 2;
  }
  seedGiven = seedOpt->count() > 0;

  std::unique_ptr<engine::Clock> clock;
  if (headless) {
    clock = std::make_unique<engine::SimulatedClock>(frameRate);
  } else {
    clock = std::make_unique<engine::RealClock>();
  }
  engine::Engine eng(std::move(clock));
  engine::Random::InitState(seedGiven ? seed : 0x5EEDull);
  eng.RegisterScene("Empty", [](engine::Scene&) {});
  eng.LoadSceneNow("Empty");
  eng.Run(frames < 0 ? (headless ? 1 : -1) : frames);
  return 0;
}
