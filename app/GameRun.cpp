#include "GameRun.h"

#include <cstdio>
#include <string>

#include "MenuRun.h"
#include "SceneCatalog.h"
#include "StartChecks.h"
#include "ReplayCommands.h"
#include "content/AppShutdown.h"
#include "content/AutoPlayer.h"
#include "content/GameApp.h"
#include "content/VehiclePicker.h"
#include "launch/BadLogic.h"
#include "menu/StartManager.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

namespace shell {

GameRun::GameRun(const Options& options) : options_(options) {}
GameRun::~GameRun() = default;

int GameRun::Execute() {
  if (!OpenStore()) {
    engine::Prefs::Close();
    return 2;
  }
  int status = 1;
  if (CreateEngine()) {
    if (!PickVehicle())
      status = 2;
    else if (options_.menuAutoplay())
      status = MenuRun::Play(options_, *engine_);
    else if (options_.autoplay)
      status = PlayAutoplay();
    else if (options_.screenshot())
      status = RunUntilScreenshot();
    else
      status = RunFrames();
  }
  if (stats_) std::fprintf(stderr, "%s\n", stats_->ToJson().c_str());
  game::AppShutdown::Close(engine_);  // the scenes finish before the store is closed
  return status;
}

bool GameRun::OpenStore() {
  const std::string path = StartChecks::PrefsPath(options_);
  // Two autoplay runs on one file would each play on believing they save: the second one stops,
  // and says so in one line (the store's own line would promise to play on).
  using InUse = engine::PreferenceStore::WhenInUse;
  if (path.empty())
    engine::Prefs::OpenInMemory();
  else
    engine::Prefs::Open(path, options_.autoplay ? InUse::LeaveToCaller : InUse::Say);
  if (options_.autoplay && engine::Prefs::Store().inUseElsewhere()) {
    std::fprintf(stderr, "wobblix: the saved progress at %s is in use by another copy of the game; not playing\n",
                 path.c_str());
    return false;
  }
  if (options_.coins) {
    game::StartManager::GiveFirstRunGift();  // the wallet then starts at C, not C + the gift
    engine::Prefs::SetInt("COIN", *options_.coins);
    engine::Prefs::Save();
  }
  return true;
}

bool GameRun::CreateEngine() {
  const Options& o = options_;
  using Display = game::AppConfig::Display;
  game::AppConfig config;
  config.display = o.headless ? (o.screenshot() ? Display::Offscreen : Display::Headless) : Display::Window;
  // A screenshot always runs on the simulated clock, so the same moment shows the same frame in
  // the window and headless.
  config.realClock = !o.headless && !o.screenshot();
  config.frameRate = o.frameRate;
  config.renderer = o.rendererName;
  config.soundDevice = !o.headless;
  config.localServices = !o.autoplay;
  config.localAds = o.autoplay && o.doubleCoins;  // the advertisement card, watched to its end
  // Headless games draw nothing unless a picture is wanted (the widgets still know the screen).
  config.drawing = o.screenshot() || !o.autoplay;
  MenuRun::Configure(o, config);
  // An autoplay with nowhere to keep its games (no --record, the store in memory) records nothing:
  // the recording would be thrown away, and it costs about a third of a headless game.
  config.recordReplays = !(o.autoplay && o.record.empty() && !engine::Prefs::Store().persistent());
  engine_ = game::GameApp::CreateEngine(config);
  if (!engine_) return false;
  game::AppShutdown::WatchTerminationSignals(*engine_);
  engine::Random::InitState(o.seed);
  SceneCatalog::RegisterExtras(*engine_);
  if (o.frameStats) MeasureFrames();

  render_ = engine_->GetSystem<engine::RenderSystem>();
  if (o.screenshot() && render_) render_->RequestScreenshotAt(o.screenshotPath, o.screenshotAt, true);
  if (o.menuAutoplay()) {
    // The menu autoplay opens "Home" itself.
  } else if (o.autoplay) {
    game::GameApp::OpenMain(*engine_, o.mapOrFirst());
  } else {
    game::BadLogic::nameMap = o.mapOrFirst();
    engine_->LoadSceneNow(o.sceneName);
  }
  return true;
}

void GameRun::MeasureFrames() {
  using Share = engine::FrameStats::Share;
  stats_ = std::make_unique<engine::FrameStats>(options_.headless ? engine::FrameStats::Clock::Cpu
                                                                  : engine::FrameStats::Clock::Wall);
  stats_->Assign(engine_->GetSystem<engine::PhysicsWorld>(), Share::Physics);
  stats_->Assign(engine_->GetSystem<engine::UISystem>(), Share::Interface);
  stats_->Assign(engine_->GetSystem<engine::RenderSystem>(), Share::Drawing);
  engine_->SetFrameStats(stats_.get());
}

bool GameRun::PickVehicle() {
  // Riding: the vehicle is picked through the shop panel once the scene stands.
  if (options_.vehicle.empty()) return true;
  std::string why;
  if (game::VehiclePicker::Pick(*engine_, options_.vehicle, why)) return true;
  if (engine_->quitRequested()) return true;  // a timed screenshot ended the run while picking
  std::fprintf(stderr, "wobblix: %s\n", why.c_str());
  return false;
}

int GameRun::PlayAutoplay() {
  const Options& o = options_;
  game::AutoPlayer player(*engine_, o.pose, static_cast<float>(o.ratio), o.seed);
  player.vehicle = o.vehicle == "NONE" ? "" : o.vehicle;
  player.ejectAt = static_cast<float>(o.ejectAt.value_or(-1));
  if (!o.headless && !o.screenshot()) {
    player.lingerSeconds = 2.5f;
    player.lookSeconds = 1.0f;
  }
  player.doubleCoins = o.doubleCoins;
  int status = 0;
  for (int g = 0; g < o.games && status == 0 && !engine_->quitRequested(); ++g) {
    game::AutoplayResult result;
    const bool played = player.PlayGame(result);
    // The run ends after its screenshot: a game cut short there is no game to report.
    if (o.screenshot() && render_ && render_->timedScreenshotTaken()) break;
    if (!played) status = 1;
    std::printf("%s\n", result.ToJson().c_str());
    std::fflush(stdout);
    if (result.scored && !SaveRecordedGame(*engine_, o.record, g, o.games)) status = 1;
  }
  if (o.screenshot() && render_) {
    if (!render_->timedScreenshotTaken()) {
      std::fprintf(stderr, "wobblix: the games ended before %.3f s; no screenshot\n", o.screenshotAt);
      return 1;
    }
    if (!render_->lastScreenshotSaved()) return 1;
  }
  return status;
}

int GameRun::RunUntilScreenshot() {
  if (!render_) return 1;
  const double at = options_.screenshotAt;
  const long long limit = static_cast<long long>((at + 10.0) * options_.frameRate * 4);
  const long long frames = options_.frames.value_or(-1);
  for (long long n = 0; !render_->timedScreenshotTaken() && !engine_->quitRequested() && n < limit &&
                        (frames < 0 || n < frames);
       ++n)
    engine_->RunFrame();
  if (!render_->timedScreenshotTaken()) {
    std::fprintf(stderr, "wobblix: the game never reached %.3f s; no screenshot\n", at);
    return 1;
  }
  return render_->lastScreenshotSaved() ? 0 : 1;
}

int GameRun::RunFrames() {
  engine_->Run(options_.frames.value_or(-1));
  return 0;
}

}  // namespace shell
