/*
 * Times whole engine frames under two loads, particle emitters and keyframed animators. Each
 * benchmark builds its scene once, before the timed loop, so the same objects carry on from one
 * iteration to the next.
 */
#include <benchmark/benchmark.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/render/DrawList.h"

namespace {
using namespace engine;

// Ten looping emitters holding about 500 live particles: one frame of stepping, then the draw
// items they hand the renderer.
void BM_Particles500(benchmark::State& state) {
  Engine e;
  e.AddSystem<ParticleUpdateSystem>();
  std::vector<ParticleSystem*> all;
  for (int i = 0; i < 10; ++i) {
    auto* p = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    p->looping = true;
    p->rateOverTime = 50;
    p->startLifetime = 1;
    p->gravity = {0, -9.8f};
    p->drag = 0.5f;
    p->sizeOverLifetime = FloatCurve::Between(0.5f, 1.5f);
    p->colorOverLifetime = ColorGradient::Between(Color::White(), Color::White().WithAlpha(0));
    all.push_back(p);
  }
  // Untimed warm-up: 50 particles a second living 1 s level off near 50 per emitter, about 500
  // over the ten.
  e.RunFrames(120);
  DrawList list;
  for (auto _ : state) {
    e.RunFrame();
    // Without this the sprites of earlier iterations would pile up in the list.
    list.Clear();
    for (ParticleSystem* p : all) p->Draw(list);
    benchmark::DoNotOptimize(list.sprites().data());
  }
  state.counters["particles"] = static_cast<double>(e.GetSystem<ParticleUpdateSystem>()->liveParticleCount());
}
BENCHMARK(BM_Particles500);

// Forty panels each sliding and fading three children: the animators' cost per frame.
void BM_Animators40(benchmark::State& state) {
  Engine e;
  e.AddSystem<AnimationSystem>();
  auto clip = std::make_shared<AnimationClip>("pulse");
  // The keys end at 1, so looping keeps the tracks moving however many iterations run.
  clip->loop = true;
  // Tracks find their targets by name, so these must match the children created below: 2 tracks x
  // 3 children x 40 panels make 240 per frame.
  for (const char* child : {"A", "B", "C"}) {
    clip->AddTrack(child, AnimProperty::LocalPosition).Key(0, Vec2{0, 0}).Key(0.5f, Vec2{1, 0}, Ease::OutBack).Key(1, Vec2{0, 0});
    clip->AddTrack(child, AnimProperty::LocalScale).Key(0, Vec2{1, 1}).Key(1, Vec2{1.2f, 1.2f}, Ease::InOutQuad);
  }
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Pulse", clip);
  for (int i = 0; i < 40; ++i) {
    GameObject* g = GameObject::Create("panel");
    for (const char* child : {"A", "B", "C"}) GameObject::Create(child, g);
    g->AddComponent<Animator>(c);
  }
  for (auto _ : state) e.RunFrame();
}
BENCHMARK(BM_Animators40);
}  // namespace
