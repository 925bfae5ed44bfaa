// The game's own screens drawn in a window on the renderer the game picks (the same one as
// BM_RenderFrame): map 2 with a vehicle a moment after its launch (backdrop, map, rider,
// explosions, the heads-up display), the start menu over its crash, and the map list over the
// menu. Each scene is brought to its moment on the simulated clock, then only that frame is
// drawn again and presented, so the figures are the drawing's alone; culled/0 draws it without
// leaving out what opaque items above hide, culled/1 as the game does.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "RenderBenchPictures.h"
#include "content/GameApp.h"
#include "content/VehiclePicker.h"
#include "launch/PlayerControlManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetPointer.h"

namespace {

constexpr int kMap = 2;
constexpr const char* kVehicle = "JEEP BOMBS";
constexpr float kSecondsAfterLaunch = 1.2f;

struct SceneRun {
  using GameObject = engine::GameObject;
  std::unique_ptr<engine::Engine> engine;
  engine::RenderSystem* render = nullptr;

  SceneRun() {
    engine::Debug::SetQuiet(true);
    engine::Prefs::OpenInMemory();
    engine::Prefs::SetInt("COIN", 100000);
    engine::Random::InitState(7);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // as BM_RenderFrame: frames as fast as they draw
    game::AppConfig config;
    config.display = game::AppConfig::Display::Window;
    config.realClock = true;  // with the simulated clock given below: every frame is drawn
    engine = game::GameApp::CreateEngine(config, std::make_unique<engine::SimulatedClock>(60.0));
    if (engine) render = engine->GetSystem<engine::RenderSystem>();
  }
  bool ok() const { return render && render->ok(); }

  GameObject* Find(const std::string& root, const std::string& path) {
    engine::GameObject* r = engine::GameObject::Find(root);
    return r ? r->FindChild(path) : nullptr;
  }

  bool RideMap() {
    game::GameApp::OpenMain(*engine, kMap);
    std::string why;
    if (!game::VehiclePicker::Pick(*engine, kVehicle, why)) return false;
    game::PlayerControlManager& c = *game::PlayerControlManager::Instance;
    engine->RunFrames(2);
    c.OnStartPress();
    engine->RunUntil([&c] { return c.progressBar->fillAmount() >= 1.0f; }, 600);
    c.OnFinishPress();
    engine->RunFrames(static_cast<int64_t>(kSecondsAfterLaunch * 60));
    return true;
  }

  bool MenuShown() {
    engine->LoadSceneNow("Home");
    GameObject* panel = Find("Canvas", "MenuPanel");
    auto* anim = panel ? panel->GetComponent<engine::Animator>() : nullptr;
    if (!anim || !engine->RunUntil([anim] { return anim->IsInState("Shown"); }, 8 * 60)) return false;
    engine->RunFrames(30);
    return true;
  }

  bool MapList() {
    if (!MenuShown()) return false;
    GameObject* play = Find("Canvas", "MenuPanel/Card/Play");
    if (!play || !engine::TapWidget(*engine, *play)) return false;
    engine->RunFrames(40);
    return true;
  }
};

// WOBBLIX_SCREENSHOT_DIR set: each scene's frame is kept there as a PNG, to look at.
void KeepPicture(engine::RenderSystem& render, const char* name, bool culled) {
  const char* dir = std::getenv("WOBBLIX_SCREENSHOT_DIR");
  if (!dir) return;
  render.RequestScreenshot(std::string(dir) + "/bench-" + name + (culled ? "-culled" : "") + ".png");
  render.Render();
}

void DrawScene(benchmark::State& state, const char* name, const std::function<bool(SceneRun&)>& reach) {
  SceneRun run;
  if (!run.ok()) {
    state.SkipWithError("no window (run under xvfb-run)");
    return;
  }
  if (!reach(run)) {
    state.SkipWithError("the scene never reached its moment");
    return;
  }
  run.render->SetOcclusionCulling(state.range(0) != 0);
  for (int i = 0; i < 10; ++i) run.render->Render();  // every picture uploaded
  KeepPicture(*run.render, name, state.range(0) != 0);
  for (auto _ : state) {
    run.render->BeginFrame();  // the window's events, as every frame polls them
    run.render->Render();
  }
  state.SetLabel(run.render->backendName() + ", " + std::to_string(run.render->drawList().items().size()) +
                 " items");
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  bench_pictures::CountDrawing(state, *run.render);
}

void BM_RenderScene_Ride(benchmark::State& state) { DrawScene(state, "ride", &SceneRun::RideMap); }
BENCHMARK(BM_RenderScene_Ride)->ArgName("culled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderScene_Menu(benchmark::State& state) { DrawScene(state, "menu", &SceneRun::MenuShown); }
BENCHMARK(BM_RenderScene_Menu)->ArgName("culled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderScene_MapList(benchmark::State& state) { DrawScene(state, "maplist", &SceneRun::MapList); }
BENCHMARK(BM_RenderScene_MapList)->ArgName("culled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
