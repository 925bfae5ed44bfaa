/*
 * Puts a runnable engine together from an AppConfig and opens the game's main scene. CreateEngine
 * picks the clock, adds the systems, installs the services, arms the replay recorder if wanted and
 * registers the content; it loads no scene itself. OpenMain is the separate step that follows, on
 * the engine CreateEngine returned.
 */
#include "content/GameApp.h"

#include <cstdio>

#include "content/GameContent.h"
#include "content/ReplaySupport.h"
#include "launch/BadLogic.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/follow/CameraFollowSystem.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/Services.h"
#include "platform/services/WidgetAdCardView.h"
#include "platform/ui/UISystem.h"

namespace game {

// A clock passed in wins over config.realClock; without one, the config chooses between real time
// and simulated time at frameRate. The result is null when drawing cannot start, so callers must
// check it before use.
std::unique_ptr<engine::Engine> GameApp::CreateEngine(const AppConfig& config,
                                                      std::unique_ptr<engine::Clock> clock) {
  if (!clock && config.realClock)
    clock = std::make_unique<engine::RealClock>();
  else if (!clock)
    clock = std::make_unique<engine::SimulatedClock>(config.frameRate);
  auto eng = std::make_unique<engine::Engine>(std::move(clock));

  eng->AddSystem<engine::PhysicsWorld>();
  eng->AddSystem<engine::AnimationSystem>();
  eng->AddSystem<engine::ParticleUpdateSystem>();
  eng->AddSystem<engine::CameraFollowSystem>();
  eng->AddSystem<engine::UISystem>();
  // With sound off the audio system is still added, only without a device, so code that looks it
  // up finds it.
  eng->AddSystem<engine::AudioSystem>(config.soundDevice ? engine::AudioSystem::OpenDevice() : nullptr);
  // Headless without drawing gets no render system at all; headless with drawing gets one on the
  // Null backend.
  if (config.display != AppConfig::Display::Headless || config.drawing) {
    using Backend = engine::RenderSettings::Backend;
    engine::RenderSettings video;
    video.backend = config.display == AppConfig::Display::Window      ? Backend::Window
                    : config.display == AppConfig::Display::Offscreen ? Backend::Offscreen
                                                                      : Backend::Null;
    video.renderer = config.renderer;
    // A simulated clock does not wait for real time, so frames may run far faster than a screen
    // can show. This limits drawing to 60 times a real second without holding back the simulation.
    if (video.backend == Backend::Window && !config.realClock) video.minRealSecondsBetweenDraws = 1.0 / 60;
    auto* render = eng->AddSystem<engine::RenderSystem>(video);
    if (!render->ok()) {
      std::fprintf(stderr, "wobblix: cannot open a window (%s); use --headless to run without one\n",
                   video.backend == Backend::Window ? "no display?" : "no offscreen video");
      // Leaving here destroys the half-built engine through its unique_ptr.
      return nullptr;
    }
  }
  engine::ServiceSettings settings;
  // The settings file is optional; without it the defaults stand.
  if (auto file = engine::ServiceSettings::LoadFile(engine::ServiceSettings::DefaultPath())) settings = *file;
  if (config.localServices) {
    engine::LocalServiceOptions options;
    options.windowed = config.display == AppConfig::Display::Window;
    engine::Services::InstallLocal(*eng, settings, std::move(options));
  } else {
    // The stand-ins answer with the configured identifiers too, so the achievements and
    // leaderboards the game asks for are named as the real service would see them.
    engine::Services& services = engine::Services::Install(*eng);
    services.SetSettings(settings);
    // Swaps in just the ad service, and only on this path; with localServices set, localAds is not
    // looked at.
    if (config.localAds)
      services.Set(std::make_unique<engine::LocalAdService>(settings.ads, std::make_unique<engine::WidgetAdCardView>()));
  }
  // Every game scene is recorded from its start, for the replay button and the kept replays.
  if (config.recordReplays)
    eng->AddSystem<engine::ReplayRecorder>(*eng)->Arm(GameContent::kMainScene, ReplaySupport::BuildIdentity());
  // Content is registered last, when the systems and services are in place. The recorder above
  // needs only the scene's name, and is armed before any scene loads so that the first one is
  // covered too.
  GameContent::Register(*eng);
  return eng;
}

void GameApp::OpenMain(engine::Engine& engine, int map) {
  // The load call takes only the scene's name, so the map travels through this static. It must be
  // set first, or code reading it during the load would see the previous map.
  BadLogic::nameMap = map;
  engine.LoadSceneNow(GameContent::kMainScene);
}

}  // namespace game
