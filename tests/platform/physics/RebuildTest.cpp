// A physics world built afresh: two scenes that stand the same step the same, whatever happened
// in them before, and a rebuild keeps what the game set (poses, velocities, sleep, joints).
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class Rebuild : public PhysicsTest {
 protected:
  // A pile of boxes dropped onto the ground, with a hinged pair among them: contact-heavy.
  struct Pile {
    std::vector<GameObject*> boxes;
  };
  Pile MakePile() {
    Pile p;
    Ground();
    for (int i = 0; i < 12; ++i)
      p.boxes.push_back(Box({-3.0f + 0.55f * static_cast<float>(i % 6), 0.6f + 1.1f * static_cast<float>(i / 6)},
                            {0.5f, 1.0f}, 1, "Box " + std::to_string(i)));
    auto* hinge = p.boxes[7]->AddComponent<HingeJoint2D>();
    hinge->setConnectedBody(p.boxes[8]->GetComponent<Rigidbody2D>());
    hinge->setAnchor({0.25f, 0.5f});
    return p;
  }
  // The pile put where the try starts, some pieces moving.
  static void SetUp(const Pile& p) {
    for (size_t i = 0; i < p.boxes.size(); ++i) {
      const float f = static_cast<float>(i);
      Transform& t = p.boxes[i]->transform();
      t.setPosition({-3.0f + 0.55f * static_cast<float>(i % 6), 0.6f + 1.1f * static_cast<float>(i / 6), 0});
      t.setRotation(0);
      auto* rb = p.boxes[i]->GetComponent<Rigidbody2D>();
      rb->setVelocity({0.3f * f - 1.5f, -0.5f});
      rb->setAngularVelocity(10.0f * f);
    }
  }
  static std::vector<float> Poses(const Pile& p) {
    std::vector<float> out;
    for (GameObject* b : p.boxes) {
      Vec3 at = b->transform().position();
      out.insert(out.end(), {at.x, at.y, b->transform().rotation()});
    }
    return out;
  }
};

TEST_F(Rebuild, TwoScenesThatStandTheSameStepTheSameWhateverCameBefore) {
  // Without history: the pile made, set up and rebuilt before its first step.
  std::vector<float> fresh;
  {
    Engine local{std::make_unique<SimulatedClock>(50.0)};
    auto* w = local.AddSystem<PhysicsWorld>();
    Pile p = MakePile();
    w->Flush();  // in the world, as the other pile is
    SetUp(p);
    w->RebuildAtNextFlush();
    local.RunFrames(150);
    fresh = Poses(p);
  }
  // With history: other bodies came and went first, the pile fell, settled and was knocked
  // about (contacts, warm starts, sleep timers, a broad-phase tree shaped by all of it).
  Engine local{std::make_unique<SimulatedClock>(50.0)};
  auto* w = local.AddSystem<PhysicsWorld>();
  std::vector<GameObject*> junk;
  for (int i = 0; i < 5; ++i) junk.push_back(Box({2.0f + static_cast<float>(i), 3.0f}, {0.7f, 0.7f}, 2, "Junk"));
  Pile p = MakePile();
  local.RunFrames(200);
  for (GameObject* j : junk) Object::Destroy(j);
  p.boxes[3]->GetComponent<Rigidbody2D>()->setVelocity({8, 6});
  local.RunFrames(40);
  SetUp(p);
  w->RebuildAtNextFlush();
  local.RunFrames(150);
  EXPECT_EQ(Poses(p), fresh);
  EXPECT_EQ(w->bodyCount(), 12u);
  EXPECT_EQ(w->stepsSinceRebuild(), 150u);
}

TEST_F(Rebuild, KeepsVelocitiesSleepJointsAndContacts) {
  Ground();
  GameObject* resting = Box({-4, 0.5f});
  auto* rest = resting->GetComponent<Rigidbody2D>();
  auto* recorder = resting->AddComponent<Recorder>();
  GameObject* flying = Box({4, 5});
  auto* fly = flying->GetComponent<Rigidbody2D>();
  fly->setGravityScale(0);
  fly->setAngularDrag(0);
  GameObject* hanging = Box({0, 6});
  auto* hinge = hanging->AddComponent<HingeJoint2D>();  // hung from the world above it
  hinge->setAnchor({0, 0.5f});
  Steps(150);
  ASSERT_TRUE(rest->IsSleeping());
  fly->setVelocity({1.25f, 0.5f});
  fly->setAngularVelocity(33);
  const Vec2 hangingAt = hanging->transform().position().xy();
  const size_t enters = static_cast<size_t>(recorder->Count('E'));

  world->RebuildAtNextFlush();
  EXPECT_EQ(fly->velocity(), (Vec2{1.25f, 0.5f}));  // nothing happens before the next flush
  world->Flush();
  EXPECT_EQ(fly->velocity(), (Vec2{1.25f, 0.5f}));
  EXPECT_FLOAT_EQ(fly->angularVelocity(), 33);
  EXPECT_TRUE(rest->IsSleeping()) << "a sleeper stays asleep";
  EXPECT_TRUE(hinge->simulated());
  EXPECT_EQ(world->Raycast({-4, 5}, {0, -1}, 10, LayerMask::kEverything).collider, resting->GetComponent<Collider2D>());

  resting->transform().setPosition({-6, 0.5f});  // moved while asleep: it wakes, as on any flush
  world->RebuildAtNextFlush();
  Steps(20);
  EXPECT_FALSE(rest->IsSleeping());
  EXPECT_NEAR(hanging->transform().position().x, hangingAt.x, 1e-3f) << "still hung from its hinge";
  EXPECT_NEAR(hanging->transform().position().y, hangingAt.y, 1e-3f);
  // Contacts begin afresh: the box on the ground is told it touches it once more.
  EXPECT_EQ(static_cast<size_t>(recorder->Count('E')), enters + 1);

  // A push given while a rebuild waits reaches the body that steps.
  const Vec2 v = fly->velocity();
  world->RebuildAtNextFlush();
  fly->AddForceAtPosition({0, 100}, fly->worldCenterOfMass());
  Steps(1);
  EXPECT_NEAR(fly->velocity().y - v.y, 100 * 0.02f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
