// One simulated second of the game scene during a full-power launch on the first map: the whole
// engine headless (game logic, physics, widgets, sound, effects; nothing drawn), against the
// same bodies stepped for one second in a bare Box2D world: the map's colliders and trigger
// areas (met by the hip only, as in the game), the dummy's parts and hinges in its standing pose,
// the same push, masses, solver iterations and step length. The crowded pair adds the same 400
// loose boxes to both, stacked in columns on the map's ground, put back in place before every
// second.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "content/GameApp.h"
#include "content/GameContent.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kMap = 0;
constexpr int kPose = 0;
constexpr int kFramesPerSecond = 60;
constexpr float kStep = 0.02f;
constexpr float kFlightInertia = 0.05f;  // what the dummy's parts get once it flies

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The crowd: columns of boxes on the ground beyond the course's pillars.
constexpr int kCrowd = 400;
constexpr int kCrowdRows = 10;
constexpr float kCrowdBox = 0.5f;
constexpr float kCrowdMass = 1;
engine::Vec2 CrowdPosition(int i) {
  const int column = i / kCrowdRows, row = i % kCrowdRows;
  return {40.5f + 0.55f * static_cast<float>(column), 0.3f + 0.6f * static_cast<float>(row)};
}

// ---- the game ---------------------------------------------------------------------------------

struct GameRun {
  std::unique_ptr<engine::Engine> engine;
  std::vector<engine::Rigidbody2D*> crowd;

  explicit GameRun(int crowdSize = 0, bool recording = false) {
    engine::Debug::SetQuiet(true);
    engine::Prefs::OpenInMemory();
    game::AppConfig config;
    config.drawing = false;
    config.recordReplays = recording;
    engine = game::GameApp::CreateEngine(config);
    game::GameApp::OpenMain(*engine, kMap);
    for (int i = 0; i < crowdSize; ++i) {
      engine::GameObject* g = engine::GameObject::Create("Crowd box");
      auto* rb = g->AddComponent<engine::Rigidbody2D>();
      rb->setMass(kCrowdMass);
      g->AddComponent<engine::BoxCollider2D>()->setSize({kCrowdBox, kCrowdBox});
      crowd.push_back(rb);
    }
    engine->RunFrames(3);
  }

  void PlaceCrowd() {
    for (size_t i = 0; i < crowd.size(); ++i) {
      crowd[i]->transform().SetWorldPose(CrowdPosition(static_cast<int>(i)), 0);
      crowd[i]->setVelocity({});
      crowd[i]->setAngularVelocity(0);
      crowd[i]->WakeUp();
    }
  }

  // A fresh dummy, the bar held to full and released: the push goes out at the end of the frame.
  void Launch() {
    game::PlayerControlManager& c = *game::PlayerControlManager::Instance;
    c.click_Reset();
    engine->RunFrames(2);
    c.OnStartPress();
    engine->RunUntil([&c] { return c.progressBar->fillAmount() >= 1.0f; }, 600);
    c.OnFinishPress();
  }
};

// The measured frames on their own, so a profiler can be pointed at them
// (valgrind --tool=callgrind --toggle-collect='*TimedFrames*').
[[gnu::noinline]] void TimedFrames(engine::Engine& engine) { engine.RunFrames(kFramesPerSecond); }

void RunGameSecond(benchmark::State& state, int crowdSize, bool recording = false, bool states = true) {
  GameRun run(crowdSize, recording);
  if (auto* rec = run.engine->GetSystem<engine::ReplayRecorder>()) rec->recordStates = states;
  for (auto _ : state) {
    state.PauseTiming();
    run.Launch();
    run.PlaceCrowd();
    state.ResumeTiming();
    TimedFrames(*run.engine);
  }
  state.counters["frames"] = kFramesPerSecond;
  state.counters["visited"] = static_cast<double>(run.engine->componentCount());
}

void BM_GameSecond_Engine(benchmark::State& state) { RunGameSecond(state, 0); }
BENCHMARK(BM_GameSecond_Engine)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

// The same second with the replay recorder on (inputs, hashes and the state stream).
void BM_GameSecond_EngineRecording(benchmark::State& state) { RunGameSecond(state, 0, true); }
BENCHMARK(BM_GameSecond_EngineRecording)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

// The recorder without the state stream (inputs and the world hash each second): what of the
// recording's cost the picture takes.
void BM_GameSecond_EngineRecordingInputs(benchmark::State& state) { RunGameSecond(state, 0, true, false); }
BENCHMARK(BM_GameSecond_EngineRecordingInputs)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

void BM_GameSecondCrowded_Engine(benchmark::State& state) { RunGameSecond(state, kCrowd); }
BENCHMARK(BM_GameSecondCrowded_Engine)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

// ---- bare Box2D ---------------------------------------------------------------------------------

b2Vec2 B(engine::Vec2 v) { return {v.x, v.y}; }

b2PolygonShape Box(engine::Vec2 size, engine::Vec2 center = {}, float degrees = 0) {
  b2PolygonShape s;
  s.SetAsBox(size.x / 2, size.y / 2, B(center), degrees * engine::Mathf::Deg2Rad);
  return s;
}

// The game tracks trigger areas only against objects that listen for them: the dummy's hip, which
// carries its movement script. The bare world is given the same filter, so both find the same pairs.
struct HipOnlyTriggers final : b2ContactFilter {
  const b2Body* hip = nullptr;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return a->GetBody() == hip || b->GetBody() == hip;
    return b2ContactFilter::ShouldCollide(a, b);
  }
};

struct RawWorld {
  HipOnlyTriggers filter;
  b2World world{b2Vec2(0, -9.81f)};
  b2Body* hip = nullptr;
  b2Vec2 pushAt{}, push{};

  void Static(const b2Shape& shape, engine::Vec2 pos, float degrees, bool sensor) {
    b2BodyDef d;
    d.position = B(pos);
    d.angle = degrees * engine::Mathf::Deg2Rad;
    b2FixtureDef f;
    f.shape = &shape;
    f.isSensor = sensor;
    f.friction = 0.7f;
    world.CreateBody(&d)->CreateFixture(&f);
  }

  explicit RawWorld(int crowdSize = 0) {
    const game::GameData& data = game::GameContent::Data();
    const game::MapDef& map = data.maps[kMap];
    const game::PoseDef& pose = data.poses[kPose];
    const game::LaunchMarkerDef& marker = map.MarkerFor(pose.name);
    const game::Tuning& tune = data.tuning;
    world.SetContinuousPhysics(tune.continuousPhysics);
    world.SetContactFilter(&filter);

    for (const game::MapBlock& b : map.blocks) {
      Static(Box(b.size), b.pos, b.rotation, false);
      if (b.platformArea) {
        const float h = map.platformAreaHeight;
        Static(Box({b.size.x, h}), {b.pos.x, b.pos.y + b.size.y / 2 + h / 2}, 0, true);
      }
    }
    for (const game::MapArea& a : map.areas) Static(Box(a.size), a.pos, a.rotation, true);

    // The dummy: a body per part, one group so its parts never meet, hinges with their limits.
    const game::DummyDef& dummy = data.dummy;
    std::vector<b2Body*> bodies;
    std::map<std::string, b2Body*> byName;
    const float root = pose.rootAngle;
    for (const game::PartPlacement& p : game::DummyBuilder::Place(dummy, pose)) {
      b2BodyDef d;
      d.type = b2_dynamicBody;
      d.position = B(marker.start + p.center.Rotated(root));
      d.angle = (root + p.rotation) * engine::Mathf::Deg2Rad;
      d.linearDamping = dummy.linearDrag;
      d.angularDamping = dummy.angularDrag;
      b2Body* body = world.CreateBody(&d);
      b2FixtureDef f;
      f.friction = dummy.friction;
      f.restitution = dummy.bounciness;
      f.filter.groupIndex = -1;
      f.density = 1;
      const engine::Vec2 size = p.part->size;
      if (p.part->shape == "circle") {
        b2CircleShape c;
        c.m_radius = size.x / 2;
        f.shape = &c;
        body->CreateFixture(&f);
      } else if (p.part->shape == "capsule") {
        const float r = size.x / 2, half = size.y / 2 - r;
        b2PolygonShape core = Box({size.x, 2 * half});
        f.shape = &core;
        body->CreateFixture(&f);
        for (float end : {-half, half}) {
          b2CircleShape c;
          c.m_radius = r;
          c.m_p.Set(0, end);
          f.shape = &c;
          body->CreateFixture(&f);
        }
      } else {
        b2PolygonShape box = Box(size);
        f.shape = &box;
        body->CreateFixture(&f);
      }
      b2MassData m;
      body->GetMassData(&m);
      const float inertia = bodies.empty() ? m.I - m.mass * m.center.LengthSquared() : kFlightInertia;
      m.mass = p.part->mass;
      m.I = inertia + m.mass * m.center.LengthSquared();
      body->SetMassData(&m);
      if (!bodies.empty()) {
        b2RevoluteJointDef j;
        j.Initialize(byName.at(p.part->parent), body, B(marker.start + p.part->joint.Rotated(root)));
        j.enableLimit = true;
        j.lowerAngle = p.part->normal[0] * engine::Mathf::Deg2Rad;
        j.upperAngle = p.part->normal[1] * engine::Mathf::Deg2Rad;
        world.CreateJoint(&j);
      }
      bodies.push_back(body);
      byName[p.part->name] = body;
    }
    b2PolygonShape crowdBox = Box({kCrowdBox, kCrowdBox});
    for (int i = 0; i < crowdSize; ++i) {
      b2BodyDef d;
      d.type = b2_dynamicBody;
      d.position = B(CrowdPosition(i));
      b2FixtureDef f;
      f.shape = &crowdBox;
      f.density = kCrowdMass / (kCrowdBox * kCrowdBox);
      f.friction = 0.4f;
      world.CreateBody(&d)->CreateFixture(&f);
    }
    hip = bodies[0];
    filter.hip = hip;
    const engine::Vec2 dir = marker.aim * (1.0f / marker.aim.magnitude());
    push = B(dir * marker.power);
    pushAt = B(marker.start + marker.push);
  }
};

// The bare counterpart of TimedFrames (valgrind --toggle-collect='*TimedSteps*').
[[gnu::noinline]] void TimedSteps(b2World& world, int steps, const game::Tuning& tune) {
  for (int i = 0; i < steps; ++i) world.Step(kStep, tune.velocityIterations, tune.positionIterations);
}

void RunRawSecond(benchmark::State& state, int crowdSize) {
  const game::Tuning& tune = game::GameContent::Data().tuning;
  const int steps = static_cast<int>(std::lround(1.0f / kStep));
  for (auto _ : state) {
    state.PauseTiming();
    auto raw = std::make_unique<RawWorld>(crowdSize);
    raw->hip->ApplyForce(raw->push, raw->pushAt, true);
    state.ResumeTiming();
    TimedSteps(raw->world, steps, tune);
    benchmark::DoNotOptimize(raw->hip->GetPosition());
    state.PauseTiming();
    raw.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = steps;
}

void BM_GameSecond_RawBox2D(benchmark::State& state) { RunRawSecond(state, 0); }
BENCHMARK(BM_GameSecond_RawBox2D)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

void BM_GameSecondCrowded_RawBox2D(benchmark::State& state) { RunRawSecond(state, kCrowd); }
BENCHMARK(BM_GameSecondCrowded_RawBox2D)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

}  // namespace
