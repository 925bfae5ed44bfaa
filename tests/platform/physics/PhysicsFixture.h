#pragma once
// A small world for physics tests: the engine's simulated clock at 50 frames a second, so each
// frame runs exactly one 0.02 s physics step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

namespace physics_test {

using namespace engine;

// Records every callback with the step it came in.
struct Recorder : Component {
  struct Entry {
    char kind;  // E S X for collisions, e s x for triggers
    uint64_t step;
    std::string other;
  };
  std::vector<Entry> log;
  Collision2D firstEnter;
  bool haveEnter = false;

  uint64_t step() const { return Engine::Current().GetSystem<PhysicsWorld>()->stepCount(); }
  int Count(char k) const {
    int n = 0;
    for (const Entry& e : log) n += e.kind == k;
    return n;
  }
  const Entry* First(char k) const {
    for (const Entry& e : log)
      if (e.kind == k) return &e;
    return nullptr;
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (!haveEnter) firstEnter = c, haveEnter = true;
    log.push_back({'E', step(), c.gameObject->name()});
  }
  void OnCollisionStay2D(const Collision2D& c) override { log.push_back({'S', step(), c.gameObject->name()}); }
  void OnCollisionExit2D(const Collision2D& c) override { log.push_back({'X', step(), c.gameObject->name()}); }
  void OnTriggerEnter2D(Collider2D& c) override { log.push_back({'e', step(), c.gameObject().name()}); }
  void OnTriggerStay2D(Collider2D& c) override { log.push_back({'s', step(), c.gameObject().name()}); }
  void OnTriggerExit2D(Collider2D& c) override { log.push_back({'x', step(), c.gameObject().name()}); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Engine e{std::make_unique<SimulatedClock>(50.0)};
  PhysicsWorld* world = e.AddSystem<PhysicsWorld>();

  // A static box.
  GameObject* Ground(Vec2 center = {0, -0.5f}, Vec2 size = {40, 1}, std::string name = "Ground") {
    GameObject* g = GameObject::Create(std::move(name));
    g->transform().setPosition(Vec3(center));
    g->AddComponent<BoxCollider2D>()->setSize(size);
    return g;
  }
  // A dynamic box.
  GameObject* Box(Vec2 center, Vec2 size = {1, 1}, float mass = 1, std::string name = "Box") {
    GameObject* g = GameObject::Create(std::move(name));
    g->transform().setPosition(Vec3(center));
    g->AddComponent<Rigidbody2D>()->setMass(mass);
    g->AddComponent<BoxCollider2D>()->setSize(size);
    return g;
  }
  void Steps(int n) { e.RunFrames(n); }
};

}  // namespace physics_test
