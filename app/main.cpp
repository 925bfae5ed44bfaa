// The wobblix command line: parses the options, opens the window (or runs headless), opens the
// game scene and runs the frame loop, or lets the autoplay play games and report each one.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "content/AppShutdown.h"
#include "content/AutoPlayer.h"
#include "content/DemoScene.h"
#include "content/GameApp.h"
#include "content/GameContent.h"
#include "content/MenuAutoPlayer.h"
#include "content/VehiclePicker.h"
#include "launch/CoinManager.h"
#include "launch/BadLogic.h"
#include "menu/StartManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"

namespace {

// Digits only: CLI11's numeric range checks print the whole double range on a typo.
const CLI::Validator kWholeNumber(
    [](std::string& text) {
      bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
      return digits ? std::string() : "expected a whole number, not \"" + text + "\"";
    },
    "WHOLE");

int Usage(const char* line) {
  std::fprintf(stderr, "wobblix: %s\n", line);
  return 2;
}

// Runs the frame loop until the timed screenshot is saved; the exit status says whether it was.
int RunUntilScreenshot(engine::Engine& eng, engine::RenderSystem& render, double at, double frameRate,
                       long long frames) {
  const long long limit = static_cast<long long>((at + 10.0) * frameRate * 4);
  for (long long n = 0; !render.timedScreenshotTaken() && !eng.quitRequested() && n < limit &&
                        (frames < 0 || n < frames);
       ++n)
    eng.RunFrame();
  if (!render.timedScreenshotTaken()) {
    std::fprintf(stderr, "wobblix: the game never reached %.3f s; no screenshot\n", at);
    return 1;
  }
  return render.lastScreenshotSaved() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Wobblix: launch a crash-test dummy down a course and watch it break.", "wobblix"};
  bool headless = false;
  long long frames = -1;
  double frameRate = 60.0;
  unsigned long long seed = 0x5EED;
  std::string prefsPath;
  int map = 0;
  std::string screenshotPath;
  double screenshotAt = 0.0;
  std::string sceneName;  // the start menu, or the game scene when a map is named
  std::string rendererName;
  bool autoplay = false;
  bool doubleCoins = false;
  int pose = 0;
  double ratio = 1.0;
  int games = 1;
  std::string vehicle;
  double ejectAt = -1;
  int coins = -1;
  std::string timeServer, caFile;
  bool claimGift = false, freeCoins = false;
  app.add_flag("--headless", headless, "Run without a window on the simulated clock");
  app.add_option("--frames", frames, "Stop after this many frames")->check(kWholeNumber);
  app.add_option("--frame-rate", frameRate, "Simulated frames per second (headless)")
      ->check(CLI::Range(1.0, 10000.0));
  app.add_option("--seed", seed, "Seed of the random source")->check(kWholeNumber);
  auto* prefsOpt = app.add_option("--prefs", prefsPath, "Path of the saved-progress file");
  auto* mapOpt = app.add_option("--map", map, "Open the game scene straight on this map (0 is the first)");
  auto* shotOpt = app.add_option("--screenshot", screenshotPath,
                                 "Save what the window shows at --at seconds of game time as a PNG, then exit");
  app.add_option("--at", screenshotAt, "Game time of the screenshot in seconds (default 0)")
      ->check(CLI::NonNegativeNumber)
      ->needs(shotOpt);
  app.add_option("--scene", sceneName, "Scene to open");
  app.add_option("--renderer", rendererName, "SDL renderer of the window (e.g. software, opengl)");
  app.add_flag("--autoplay", autoplay, "Play games by itself and print one line of JSON per game");
  app.add_flag("--double-coins", doubleCoins,
               "Autoplay: double the coins of each scored game by watching the rewarded advertisement")
      ->needs("--autoplay");
  auto* poseOpt = app.add_option("--pose", pose, "Autoplay: the launch pose (0 is the first)");
  auto* ratioOpt = app.add_option("--ratio", ratio, "Autoplay: the charge of the power bar at release, 0 to 1");
  auto* gamesOpt = app.add_option("--games", games, "Autoplay: how many games to play (default 1)");
  app.add_option("--vehicle", vehicle, "Ride this vehicle, picked in the shop (bought first when locked)");
  auto* ejectOpt = app.add_option("--eject-at", ejectAt, "Autoplay: press the eject button this many seconds after the launch")
                       ->check(CLI::NonNegativeNumber);
  auto* coinsOpt = app.add_option("--coins", coins, "Start with this many coins in the wallet")->check(kWholeNumber);
  app.add_option("--time-server", timeServer, "The daily gift's time endpoint, an https:// base address");
  app.add_option("--ca-file", caFile, "PEM file of one more certificate authority trusted for the time endpoint")
      ->check(CLI::ExistingFile);
  app.add_flag("--claim-gift", claimGift, "Autoplay in the start menu: claim the daily gift")->needs("--autoplay");
  app.add_flag("--free-coins", freeCoins, "Autoplay in the start menu: take one free-coins reward")->needs("--autoplay");
  ejectOpt->needs("--autoplay");
  (void)coinsOpt;
  poseOpt->needs("--autoplay");
  ratioOpt->needs("--autoplay");
  gamesOpt->needs("--autoplay");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "wobblix: %s (see wobblix --help)\n", e.what());
    return 2;
  }
  const bool screenshot = !screenshotPath.empty();
  // A map or a vehicle opens the game scene straight away.
  if (sceneName.empty())
    sceneName = mapOpt->count() > 0 || !vehicle.empty() ? game::GameContent::kMainScene : "Home";
  const int maps = game::GameContent::mapCount();
  const int poses = game::GameContent::poseCount();
  if (map < 0 || map >= maps)
    return Usage(("there is no map " + std::to_string(map) + " (maps are 0 to " + std::to_string(maps - 1) + ")").c_str());
  if (pose < 0 || pose >= poses)
    return Usage(
        ("there is no pose " + std::to_string(pose) + " (poses are 0 to " + std::to_string(poses - 1) + ")").c_str());
  if (!(ratio >= 0.0 && ratio <= 1.0)) {
    char line[96];
    std::snprintf(line, sizeof line, "the ratio must lie between 0 and 1, not %g", ratio);
    return Usage(line);
  }
  if (games < 1) return Usage("--games must be at least 1");
  if (!timeServer.empty() && timeServer.rfind("https://", 0) != 0)
    return Usage("--time-server must be an https:// address");
  const bool menuAutoplay = autoplay && (claimGift || freeCoins);
  if (menuAutoplay) sceneName = "Home";

  // Autoplay keeps nothing between runs unless given a file, so equal runs print equal lines.
  if (prefsOpt->count() > 0)
    engine::Prefs::Open(prefsPath);
  else if (autoplay)
    engine::Prefs::OpenInMemory();
  else
    engine::Prefs::Open();

  if (coins >= 0) {
    game::StartManager::GiveFirstRunGift();  // the wallet then starts at C, not C + the gift
    engine::Prefs::SetInt("COIN", coins);
    engine::Prefs::Save();
  }

  game::AppConfig config;
  config.display = headless ? (screenshot ? game::AppConfig::Display::Offscreen : game::AppConfig::Display::Headless)
                            : game::AppConfig::Display::Window;
  // A screenshot always runs on the simulated clock, so the same game time shows the same frame
  // in the window and headless.
  config.realClock = !headless && !screenshot;
  config.frameRate = frameRate;
  config.renderer = rendererName;
  config.soundDevice = !headless;
  config.localServices = !autoplay;
  config.localAds = autoplay && (doubleCoins || freeCoins);  // the advertisement card, watched to its end
  config.timeServer = timeServer;
  config.caFile = caFile;
  // Headless games draw nothing unless a picture is wanted (the widgets still know the screen).
  config.drawing = screenshot || !autoplay;
  auto eng = game::GameApp::CreateEngine(config);
  if (!eng) return 1;
  game::AppShutdown::WatchTerminationSignals(*eng);
  engine::Random::InitState(seed);
  eng->RegisterScene("Empty", [](engine::Scene&) {});
  game::RegisterDemoScene(*eng);
  if (!eng->HasScene(sceneName)) return Usage(("there is no scene \"" + sceneName + "\"").c_str());

  auto* render = eng->GetSystem<engine::RenderSystem>();
  if (screenshot && render) render->RequestScreenshotAt(screenshotPath, screenshotAt);

  // Riding: the vehicle is picked through the shop panel once the scene stands.
  auto pickVehicle = [&]() -> bool {
    if (vehicle.empty()) return true;
    std::string why;
    if (game::VehiclePicker::Pick(*eng, vehicle, why)) return true;
    if (eng->quitRequested()) return true;  // a timed screenshot ended the run while picking
    std::fprintf(stderr, "wobblix: %s\n", why.c_str());
    return false;
  };

  int status = 0;
  if (menuAutoplay) {
    game::MenuAutoPlayer player(*eng, claimGift ? game::MenuAutoPlayer::Reward::DailyGift
                                                : game::MenuAutoPlayer::Reward::FreeCoins);
    player.headless = headless;
    status = player.Run();
  } else if (autoplay) {
    game::GameApp::OpenMain(*eng, map);
    if (!pickVehicle()) {
      engine::Prefs::Close();
      return 2;
    }
    game::AutoPlayer player(*eng, pose, static_cast<float>(ratio), seed);
    player.vehicle = vehicle == "NONE" ? "" : vehicle;
    player.ejectAt = static_cast<float>(ejectAt);
    if (!headless && !screenshot) {
      player.lingerSeconds = 2.5f;
      player.lookSeconds = 1.0f;
    }
    player.doubleCoins = doubleCoins;
    for (int g = 0; g < games && status == 0 && !eng->quitRequested(); ++g) {
      game::AutoplayResult result;
      if (!player.PlayGame(result)) status = 1;
      std::printf("%s\n", result.ToJson().c_str());
      std::fflush(stdout);
      if (screenshot && render && render->timedScreenshotTaken() && !render->lastScreenshotSaved()) status = 1;
    }
    if (screenshot && render && !render->timedScreenshotTaken()) {
      std::fprintf(stderr, "wobblix: the games ended before %.3f s; no screenshot\n", screenshotAt);
      status = 1;
    }
  } else {
    game::BadLogic::nameMap = map;
    eng->LoadSceneNow(sceneName);
    if (!pickVehicle()) {
      engine::Prefs::Close();
      return 2;
    }
    if (screenshot && render)
      status = RunUntilScreenshot(*eng, *render, screenshotAt, frameRate, frames);
    else
      eng->Run(frames < 0 ? (headless ? 1 : -1) : frames);
  }
  game::AppShutdown::Close(eng);  // the scenes finish before the store is closed
  return status;
}
