// The wobblix command line: parses the options, opens the window (or runs headless) and hands the
// scene to the engine's frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "content/DemoScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

int main(int argc, char** argv) {
  CLI::App app{"Wobblix: launch a crash-test dummy down a course and watch it break.", "wobblix"};
  bool headless = false;
  long long frames = -1;
  double frameRate = 60.0;
  unsigned long long seed = 0;
  bool seedGiven = false;
  std::string prefsPath;
  int map = 0;
  std::string screenshotPath;
  double screenshotAt = 0.0;
  std::string sceneName = "Demo";
  std::string rendererName;
  app.add_flag("--headless", headless, "Run without a window on the simulated clock");
  app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--frame-rate", frameRate, "Simulated frames per second (headless)")
      ->check(CLI::Range(1.0, 10000.0));
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the random source");
  app.add_option("--prefs", prefsPath, "Path of the saved-progress file");
  app.add_option("--map", map, "Map to open")->check(CLI::NonNegativeNumber);
  auto* shotOpt = app.add_option("--screenshot", screenshotPath,
                                 "Save what the window shows at --at seconds of game time as a PNG, then exit");
  app.add_option("--at", screenshotAt, "Game time of the screenshot in seconds (default 0)")
      ->check(CLI::NonNegativeNumber)
      ->needs(shotOpt);
  app.add_option("--scene", sceneName, "Scene to open");
  app.add_option("--renderer", rendererName, "SDL renderer of the window (e.g. software, opengl)");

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
  const bool screenshot = !screenshotPath.empty();

  // A screenshot always runs on the simulated clock, so the same game time shows the same frame
  // in the window and headless.
  std::unique_ptr<engine::Clock> clock;
  if (headless || screenshot) {
    clock = std::make_unique<engine::SimulatedClock>(frameRate);
  } else {
    clock = std::make_unique<engine::RealClock>();
  }
  engine::Engine eng(std::move(clock));
  engine::Random::InitState(seedGiven ? seed : 0x5EEDull);

  using Backend = engine::RenderSettings::Backend;
  engine::RenderSettings video;
  video.backend = headless ? (screenshot ? Backend::Offscreen : Backend::Null) : Backend::Window;
  video.renderer = rendererName;
  auto* render = eng.AddSystem<engine::RenderSystem>(video);
  eng.AddSystem<engine::UISystem>();
  if (!render->ok()) {
    std::fprintf(stderr, "wobblix: cannot open a window (%s); use --headless to run without one\n",
                 video.backend == Backend::Window ? "no display?" : "no offscreen video");
    return 1;
  }

  eng.RegisterScene("Empty", [](engine::Scene&) {});
  game::RegisterDemoScene(eng);
  if (!eng.HasScene(sceneName)) {
    std::fprintf(stderr, "wobblix: there is no scene \"%s\"\n", sceneName.c_str());
    return 2;
  }
  eng.LoadSceneNow(sceneName);

  if (screenshot) {
    render->RequestScreenshotAt(screenshotPath, screenshotAt);
    // Enough frames to reach the game time even at a slowed time scale; then give up.
    const long long limit = static_cast<long long>((screenshotAt + 10.0) * frameRate * 4);
    for (long long n = 0; !render->timedScreenshotTaken() && !eng.quitRequested() && n < limit &&
                          (frames < 0 || n < frames);
         ++n)
      eng.RunFrame();
    if (!render->timedScreenshotTaken()) {
      std::fprintf(stderr, "wobblix: the game never reached %.3f s; no screenshot\n", screenshotAt);
      return 1;
    }
    return render->lastScreenshotSaved() ? 0 : 1;
  }
  eng.Run(frames < 0 ? (headless ? 1 : -1) : frames);
  return 0;
}
