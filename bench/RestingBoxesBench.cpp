// A physics step with N boxes resting side by side on one wide floor, kept awake (sleeping off),
// through the engine against the same world in bare Box2D. Every box touches the floor, so the
// floor takes part in N touching pairs: the cost of the engine's contact bookkeeping per step
// must grow with the contacts, not with the floor's contacts times its pairs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr float kBox = 0.5f;      // side
constexpr float kSpacing = 0.8f;  // centre to centre: neighbours never touch
constexpr int kSettleSteps = 50;  // both worlds start from boxes already resting

float BoxX(int i, int n) { return (static_cast<float>(i) - static_cast<float>(n) / 2) * kSpacing; }
float FloorWidth(int n) { return static_cast<float>(n) * kSpacing + 4; }
constexpr float kFloorHeight = 1;
constexpr float kRestY = kFloorHeight / 2 + kBox / 2;

struct EngineBoxes {
  Engine engine{std::make_unique<SimulatedClock>(50.0)};
  PhysicsWorld* world = engine.AddSystem<PhysicsWorld>();

  explicit EngineBoxes(int n) {
    world->velocityIterations = 8;
    world->positionIterations = 3;
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<BoxCollider2D>()->setSize({FloorWidth(n), kFloorHeight});
    for (int i = 0; i < n; ++i) {
      GameObject* g = GameObject::Create("Box");
      g->transform().setPosition({BoxX(i, n), kRestY, 0});
      auto* rb = g->AddComponent<Rigidbody2D>();
      rb->setSleepingAllowed(false);
      g->AddComponent<BoxCollider2D>()->setSize({kBox, kBox});
    }
    for (int i = 0; i < kSettleSteps; ++i) world->FixedStep(kStep);
  }
};

struct RawBoxes {
  b2World world{b2Vec2(0, -9.81f)};

  explicit RawBoxes(int n) {
    b2BodyDef floorDef;
    b2PolygonShape floorShape;
    floorShape.SetAsBox(FloorWidth(n) / 2, kFloorHeight / 2);
    b2FixtureDef floorFixture;
    floorFixture.shape = &floorShape;
    world.CreateBody(&floorDef)->CreateFixture(&floorFixture);
    b2PolygonShape box;
    box.SetAsBox(kBox / 2, kBox / 2);
    for (int i = 0; i < n; ++i) {
      b2BodyDef d;
      d.type = b2_dynamicBody;
      d.allowSleep = false;
      d.position.Set(BoxX(i, n), kRestY);
      b2FixtureDef f;
      f.shape = &box;
      f.density = 1;
      world.CreateBody(&d)->CreateFixture(&f);
    }
    for (int i = 0; i < kSettleSteps; ++i) world.Step(kStep, 8, 3);
  }
};

void BM_RestingBoxes_Engine(benchmark::State& state) {
  EngineBoxes boxes(static_cast<int>(state.range(0)));
  for (auto _ : state) boxes.world->FixedStep(kStep);
  state.counters["bodies"] = static_cast<double>(boxes.world->bodyCount());
}

void BM_RestingBoxes_RawBox2D(benchmark::State& state) {
  RawBoxes boxes(static_cast<int>(state.range(0)));
  for (auto _ : state) boxes.world.Step(kStep, 8, 3);
  state.counters["bodies"] = static_cast<double>(boxes.world.GetBodyCount());
}

BENCHMARK(BM_RestingBoxes_Engine)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestingBoxes_RawBox2D)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace
