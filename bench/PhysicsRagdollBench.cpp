// The cost of a physics step with a tumbling ragdoll: through the engine (transform sync,
// reaction caching, break checks, write-back, contact callbacks read by a damage-like component)
// against the same world stepped by bare Box2D. Both build the same 12 parts and 11 limited
// hinges over a staircase of 30 boxes and a chain floor, relaunch the ragdoll every 5 s of
// simulated time, and step 0.02 s with the same solver iterations.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

namespace {

using namespace engine;

struct Part {
  const char* name;
  int parent;  // -1: the root part
  Vec2 center;
  Vec2 size;   // a box, or a circle of diameter size.x when round
  bool round;
  float mass;
  Vec2 anchor;  // world point of the hinge to the parent
  float lower, upper;
};

const Part kParts[] = {
    {"pelvis", -1, {0, 1.0f}, {0.35f, 0.25f}, false, 1.5f, {}, 0, 0},
    {"spine", 0, {0, 1.25f}, {0.3f, 0.25f}, false, 1.2f, {0, 1.12f}, -20, 20},
    {"chest", 1, {0, 1.55f}, {0.4f, 0.35f}, false, 2.0f, {0, 1.38f}, -20, 20},
    {"head", 2, {0, 1.88f}, {0.26f, 0.26f}, true, 1.0f, {0, 1.74f}, -40, 40},
    {"armUpperL", 2, {-0.26f, 1.5f}, {0.1f, 0.3f}, false, 0.6f, {-0.26f, 1.65f}, -100, 100},
    {"armLowerL", 4, {-0.26f, 1.2f}, {0.09f, 0.3f}, false, 0.5f, {-0.26f, 1.35f}, -130, 0},
    {"armUpperR", 2, {0.26f, 1.5f}, {0.1f, 0.3f}, false, 0.6f, {0.26f, 1.65f}, -100, 100},
    {"armLowerR", 6, {0.26f, 1.2f}, {0.09f, 0.3f}, false, 0.5f, {0.26f, 1.35f}, -130, 0},
    {"thighL", 0, {-0.09f, 0.7f}, {0.13f, 0.4f}, false, 1.2f, {-0.09f, 0.9f}, -100, 30},
    {"shinL", 8, {-0.09f, 0.3f}, {0.11f, 0.4f}, false, 0.9f, {-0.09f, 0.5f}, 0, 130},
    {"thighR", 0, {0.09f, 0.7f}, {0.13f, 0.4f}, false, 1.2f, {0.09f, 0.9f}, -100, 30},
    {"shinR", 10, {0.09f, 0.3f}, {0.11f, 0.4f}, false, 0.9f, {0.09f, 0.5f}, 0, 130},
};
constexpr int kPartCount = sizeof(kParts) / sizeof(kParts[0]);
constexpr int kStairs = 30;
const Vec2 kStart{0, 4};
const Vec2 kLaunch{9, 3};
constexpr float kSpin = 2.0f;  // rad/s
constexpr float kStep = 0.02f;
constexpr int kRelaunchEvery = 250;

Vec2 StairCenter(int i) { return {i * 2.0f, -0.4f * i}; }
const Vec2 kStairSize{2.0f, 0.5f};
// One-sided: solid on the left of its direction, so the floor runs right to left.
const std::vector<Vec2> kFloor{{80, -14}, {40, -14}, {0, -13}, {-10, -13}};

// ---- through the engine -----------------------------------------------------------------------

// Reads the hinge's force on every hit, as the game's body parts do.
class HitReader : public Component {
 public:
  HingeJoint2D* hinge = nullptr;
  float total = 0;
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (hinge) total += hinge->reactionForce().magnitude();
    if (!c.contacts.empty()) total += c.contacts[0].point.x * 0;
  }
};

struct EngineRagdoll {
  Engine engine{std::make_unique<SimulatedClock>(50.0)};
  PhysicsWorld* world = engine.AddSystem<PhysicsWorld>();
  std::vector<GameObject*> parts;

  EngineRagdoll(int velocityIterations, int positionIterations) {
    world->velocityIterations = velocityIterations;
    world->positionIterations = positionIterations;
    GameObject* course = GameObject::Create("Course");
    for (int i = 0; i < kStairs; ++i) {
      GameObject* s = GameObject::Create("Stair", course);
      s->transform().setPosition(Vec3(StairCenter(i)));
      s->AddComponent<BoxCollider2D>()->setSize(kStairSize);
    }
    GameObject* floor = GameObject::Create("Floor", course);
    auto* edge = floor->AddComponent<EdgeCollider2D>();
    edge->setOneSided(true);
    edge->setPoints(kFloor);

    GameObject* dummy = GameObject::Create("Dummy");
    for (const Part& p : kParts) {
      GameObject* g = GameObject::Create(p.name, dummy);
      g->transform().setPosition(Vec3(p.center + kStart));
      auto* rb = g->AddComponent<Rigidbody2D>();
      rb->setMass(p.mass);
      if (p.round) g->AddComponent<CircleCollider2D>()->setRadius(p.size.x * 0.5f);
      else g->AddComponent<BoxCollider2D>()->setSize(p.size);
      parts.push_back(g);
    }
    for (int i = 0; i < kPartCount; ++i) {
      const Part& p = kParts[i];
      auto* reader = parts[i]->AddComponent<HitReader>();
      if (p.parent < 0) continue;
      auto* h = parts[i]->AddComponent<HingeJoint2D>();
      h->setConnectedBody(parts[p.parent]->GetComponent<Rigidbody2D>());
      h->setAnchor(p.anchor - p.center);
      h->setLimits(p.lower, p.upper);
      h->setUseLimits(true);
      h->setBreakForce(1e9f);
      reader->hinge = h;
    }
    engine.RunFrame();  // builds the world
    Launch();
  }

  void Launch() {
    for (int i = 0; i < kPartCount; ++i) {
      const Part& p = kParts[i];
      parts[i]->transform().SetWorldPose(p.center + kStart, 0);
      auto* rb = parts[i]->GetComponent<Rigidbody2D>();
      rb->setVelocity(kLaunch);
      rb->setAngularVelocity(kSpin * Mathf::Rad2Deg);
    }
  }
};

void BM_RagdollStep_Engine(benchmark::State& state) {
  EngineRagdoll r(10, 5);
  int n = 0;
  for (auto _ : state) {
    if (++n % kRelaunchEvery == 0) r.Launch();
    r.world->FixedStep(kStep);
  }
}
// Min over repetitions: the machine's other load only ever adds time.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
BENCHMARK(BM_RagdollStep_Engine)->ComputeStatistics("min", Min);

// ---- bare Box2D -------------------------------------------------------------------------------

// Built in the order the engine builds its world (its joint anchor first, then the parts, then
// the course), with boxes given as outlines, so both worlds start out the same.
struct RawRagdoll {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<b2Body*> parts;

  static b2PolygonShape BoxShape(Vec2 size) {
    Vec2 h = size * 0.5f;
    b2Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    b2PolygonShape s;
    s.Set(corners, 4);
    return s;
  }

  RawRagdoll(int velocityIterations, int positionIterations) {
    b2BodyDef groundDef;
    world.CreateBody(&groundDef);
    for (const Part& p : kParts) {
      b2BodyDef d;
      d.type = b2_dynamicBody;
      d.position.Set(p.center.x + kStart.x, p.center.y + kStart.y);
      d.angularDamping = 0.05f;
      b2Body* b = world.CreateBody(&d);
      b2FixtureDef fd;
      b2CircleShape circle;
      b2PolygonShape rect = BoxShape(p.size);
      if (p.round) {
        circle.m_radius = p.size.x * 0.5f;
        fd.shape = &circle;
      } else {
        fd.shape = &rect;
      }
      fd.density = 1;
      fd.friction = 0.4f;
      b->CreateFixture(&fd);
      b2MassData md;
      b->GetMassData(&md);
      md.I *= p.mass / md.mass;
      md.mass = p.mass;
      b->SetMassData(&md);
      parts.push_back(b);
    }
    for (int i = 0; i < kStairs; ++i) {
      b2BodyDef d;
      Vec2 c = StairCenter(i);
      d.position.Set(c.x, c.y);
      b2FixtureDef fd;
      b2PolygonShape box = BoxShape(kStairSize);
      fd.shape = &box;
      fd.friction = 0.4f;
      world.CreateBody(&d)->CreateFixture(&fd);
    }
    {
      std::vector<b2Vec2> v;
      for (Vec2 p : kFloor) v.push_back({p.x, p.y});
      b2Vec2 prev = v[0] + (v[0] - v[1]), next = v.back() + (v.back() - v[v.size() - 2]);
      b2ChainShape chain;
      chain.CreateChain(v.data(), static_cast<int>(v.size()), prev, next);
      b2FixtureDef fd;
      fd.shape = &chain;
      fd.friction = 0.4f;
      b2BodyDef d;
      world.CreateBody(&d)->CreateFixture(&fd);
    }
    for (int i = 0; i < kPartCount; ++i) {
      const Part& p = kParts[i];
      if (p.parent < 0) continue;
      b2RevoluteJointDef j;
      j.Initialize(parts[p.parent], parts[i], {p.anchor.x + kStart.x, p.anchor.y + kStart.y});
      j.enableLimit = true;
      j.lowerAngle = p.lower * Mathf::Deg2Rad;
      j.upperAngle = p.upper * Mathf::Deg2Rad;
      world.CreateJoint(&j);
    }
    world.Step(kStep, velocityIterations, positionIterations);  // as the engine's first frame
    Launch();
  }

  void Launch() {
    for (int i = 0; i < kPartCount; ++i) {
      const Part& p = kParts[i];
      parts[i]->SetTransform({p.center.x + kStart.x, p.center.y + kStart.y}, 0);
      parts[i]->SetLinearVelocity({kLaunch.x, kLaunch.y});
      parts[i]->SetAngularVelocity(kSpin);
      parts[i]->SetAwake(true);
    }
  }
};

void BM_RagdollStep_RawBox2D(benchmark::State& state) {
  RawRagdoll r(10, 5);
  int n = 0;
  for (auto _ : state) {
    if (++n % kRelaunchEvery == 0) r.Launch();
    r.world.Step(kStep, 10, 5);
  }
}
BENCHMARK(BM_RagdollStep_RawBox2D)->ComputeStatistics("min", Min);

}  // namespace
