/*
 * Times whole engine frames over one fixed scene of spinning sprites, a particle fountain and a
 * canvas of labels, in three render configurations. Each benchmark hands its RenderSettings to
 * RunRenderFrame, which builds a fresh engine, loads the scene made by BuildScene and warms it up
 * before the timed loop runs one frame per iteration. The random generator is seeded before the
 * scene loads, so that runs share one layout. Sizes, rates and counts here are repeated by hand in
 * the raw SDL benchmark and have to change together with it.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RenderBenchPictures.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {
using namespace engine;

class Spin : public Component {
 public:
  float speed = 45;
  void Update() override { transform().Rotate(speed * Time::deltaTime()); }
};

// Four labels count up every frame (timers and scores); the rest stay put.
class Counters : public Component {
 public:
  std::vector<Text*> labels;
  int n = 0;
  void Update() override {
    ++n;
    // The step of 7 is larger than the four labels, so no number is shown twice and each label
    // needs new text: frame 1 gives 7 to 10, frame 2 gives 14 to 17.
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(std::to_string(n * 7 + static_cast<int>(i)));
  }
};

void BuildScene() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  // Half the view's height: 720 pixels span 10.8 units, about 66.7 pixels each, and the positions
  // below stay inside the view.
  cam->AddComponent<Camera>()->orthographicSize = 5.4f;
  const auto& colors = bench_pictures::kTints;
  std::vector<SpriteRef> sprites = bench_pictures::WorldSprites();
  for (int i = 0; i < 300; ++i) {
    GameObject* g = GameObject::Create("Sprite");
    g->transform().setPosition({Random::Range(-9.0f, 9.0f), Random::Range(-5.0f, 5.0f), 0});
    g->transform().setRotation(Random::Range(0.0f, 360.0f));
    // Five sprites, seven sorting orders and four tints share no common factor, so a combination
    // comes back only after 140 objects.
    auto* r = g->AddComponent<SpriteRenderer>(sprites[static_cast<size_t>(i) % sprites.size()], i % 7);
    r->setColor(colors[i % 4].WithAlpha(1));
    g->AddComponent<Spin>()->speed = Random::Range(-90.0f, 90.0f);
  }
  // 500 live particles: a steady fountain (250 a second, two seconds each).
  GameObject* fx = GameObject::Create("Particles");
  auto* particles = fx->AddComponent<ParticleSystem>();
  particles->looping = true;
  particles->rateOverTime = 250;
  particles->startLifetime = 2;
  particles->startSpeed = {1, 4};
  particles->spreadAngle = 360;
  particles->shapeRadius = 6;
  particles->gravity = {0, -9.8f};
  particles->setSortingOrder(50);
  particles->colorOverLifetime = ColorGradient::Between(Color::White(), Color::White().WithAlpha(0));

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* counters = canvas->AddComponent<Counters>();
  auto face = bench_pictures::ButtonFace();
  for (int i = 0; i < 40; ++i) {
    GameObject* w = GameObject::Create("Widget", canvas);
    // Five columns by eight rows, measured from the top left with y pointing up, hence the
    // negative offsets: widget 7 is column 2, row 1, at (770, -160).
    w->AddComponent<RectTransform>()->AnchorAt({0, 1}, {30.0f + 370.0f * static_cast<float>(i % 5), -30.0f - 130.0f * static_cast<float>(i / 5)},
                                               {340, 100});
    if (i % 4 == 0) w->AddComponent<Image>(face);
    auto* t = w->AddComponent<Text>("Label " + std::to_string(i), 44);
    t->outlineWidth = 3;
    if (i < 4) counters->labels.push_back(t);
  }
}

void RunRenderFrame(benchmark::State& state, RenderSettings settings) {
  Engine e;
  settings.width = 1280;
  settings.height = 720;
  // Waiting for the display would cap the rate and hide the drawing's cost.
  settings.vsync = false;
  auto* render = e.AddSystem<RenderSystem>(settings);
  e.AddSystem<UISystem>();
  e.AddSystem<ParticleUpdateSystem>();
  if (!render->ok()) {
    state.SkipWithError("no window (run under xvfb-run)");
    return;
  }
  Random::InitState(7);
  e.RegisterScene("Bench", [](Scene&) { BuildScene(); });
  e.LoadSceneNow("Bench");
  FindObjectOfType<ParticleSystem>()->Simulate(2.0f);  // at its steady 500 from the first frame
  e.RunFrames(30);  // sprites uploaded, labels rendered
  for (auto _ : state) e.RunFrame();
  state.SetLabel(render->backendName() + ", " + std::to_string(render->drawList().items().size()) + " items");
  state.counters["particles"] = FindObjectOfType<ParticleSystem>()->particleCount();
  // A rate counter is divided by the elapsed time: 600 iterations in 2 seconds read as 300.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  bench_pictures::CountDrawing(state, *render);
}

// The window and renderer the game picks by default (accelerated where available).
void BM_RenderFrame(benchmark::State& state) {
  RunRenderFrame(state, RenderSettings{.backend = RenderSettings::Backend::Window});
}
// Wall time, since presenting can wait on work that this thread's CPU time leaves out.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderFrameSoftware(benchmark::State& state) {
  RunRenderFrame(state, RenderSettings{.backend = RenderSettings::Backend::Window, .renderer = "software"});
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with the null backend: the cost of updating, laying out and collecting alone.
void BM_RenderFrameNull(benchmark::State& state) { RunRenderFrame(state, RenderSettings{}); }
BENCHMARK(BM_RenderFrameNull)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
