// Collision and trigger callbacks: what they report, to whom, and how often.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class ContactCallbacks : public PhysicsTest {};

TEST_F(ContactCallbacks, FallingBoxEntersStaysAndExitsOnceWithImpactData) {
  GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<Recorder>();
  // The collider sits on a child of the body: both objects hear about the collision.
  GameObject* box = GameObject::Create("Box");
  box->transform().setPosition({0, 5});
  auto* rb = box->AddComponent<Rigidbody2D>();
  auto* bodyLog = box->AddComponent<Recorder>();
  GameObject* shell = GameObject::Create("Shell", box);
  shell->AddComponent<BoxCollider2D>();
  auto* shellLog = shell->AddComponent<Recorder>();

  Steps(150);  // falls 4.5 m, lands, comes to rest
  rb->setVelocity({0, 15});  // thrown up: it leaves the ground
  Steps(10);

  for (Recorder* r : {bodyLog, shellLog, groundLog}) {
    ASSERT_EQ(r->Count('E'), 1);
    EXPECT_GE(r->Count('S'), 1);
    ASSERT_EQ(r->Count('X'), 1);
    for (const auto& en : r->log) {
      if (en.kind != 'S') continue;
      EXPECT_GT(en.step, r->First('E')->step);
      EXPECT_LT(en.step, r->First('X')->step);
    }
  }
  EXPECT_EQ(shellLog->First('E')->other, "Ground");
  EXPECT_EQ(groundLog->First('E')->other, "Shell");

  const Collision2D& hit = shellLog->firstEnter;
  ASSERT_GE(hit.contactCount(), 1);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground towards the box
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.otherRigidbody, rb);
  // The impact speed, before the solver stopped the box: about sqrt(2 g h).
  const float impact = std::sqrt(2 * 9.81f * 4.5f);
  EXPECT_NEAR(hit.relativeVelocity.magnitude(), impact, 0.06f * impact);
  EXPECT_GT(hit.relativeVelocity.y, 0);  // the ground comes up at the falling box
  EXPECT_NEAR(groundLog->firstEnter.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
  EXPECT_NEAR(groundLog->firstEnter.GetContact(0).normal.y, -1.0f, 1e-3f);
}

// Remembers where each stay touched it, step by step.
struct StayPoints : Component {
  std::vector<std::pair<std::string, Vec2>> last;  // other object and its first contact point
  int steps = 0;
  void FixedUpdate() override {
    last.clear();
    ++steps;
  }
  void OnCollisionStay2D(const Collision2D& c) override {
    if (c.contactCount() > 0) last.push_back({c.gameObject->name(), c.GetContact(0).point});
  }
};

TEST_F(ContactCallbacks, AFloorUnderManyBoxesReportsEachStayWithItsOwnPoints) {
  GameObject* ground = Ground();
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 12; ++i) {
    boxes.push_back(Box({-11.0f + 2.0f * static_cast<float>(i), 0.5f}, {1, 1}, 1, "Box" + std::to_string(i)));
    boxes.back()->GetComponent<Rigidbody2D>()->setSleepingAllowed(false);
  }
  auto* seventh = boxes[7]->AddComponent<StayPoints>();
  Steps(20);
  ASSERT_EQ(seventh->last.size(), 1u);
  EXPECT_EQ(seventh->last[0].first, "Ground");
  EXPECT_NEAR(seventh->last[0].second.x, boxes[7]->transform().position().x, 0.55f);
  EXPECT_NEAR(seventh->last[0].second.y, 0.0f, 0.05f);

  // A listener that comes late hears every pair from its next step on, each at its own box.
  auto* floor = ground->AddComponent<StayPoints>();
  Steps(2);
  ASSERT_EQ(floor->last.size(), boxes.size());
  for (const auto& [name, point] : floor->last) {
    GameObject* box = GameObject::Find(name);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(point.x, box->transform().position().x, 0.55f) << name;
  }
  EXPECT_EQ(seventh->last.size(), 1u);
}

TEST_F(ContactCallbacks, TriggerReportsEnterStayOnEveryStepAndExit) {
  GameObject* area = Ground({0, 0}, {4, 2}, "Area");
  area->setTag("PLATFORM");
  area->GetComponent<BoxCollider2D>()->setTrigger(true);
  auto* areaLog = area->AddComponent<Recorder>();
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().setPosition({0, 3});
  ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->setRadius(0.25f);
  auto* ballLog = ball->AddComponent<Recorder>();

  Steps(120);  // falls through the area and out below it

  for (Recorder* r : {ballLog, areaLog}) {
    ASSERT_EQ(r->Count('e'), 1);
    ASSERT_EQ(r->Count('x'), 1);
    EXPECT_EQ(r->Count('E') + r->Count('S') + r->Count('X'), 0);
    // One stay for every step strictly between enter and exit.
    EXPECT_EQ(static_cast<uint64_t>(r->Count('s')), r->First('x')->step - r->First('e')->step - 1);
    EXPECT_GT(r->Count('s'), 3);
  }
  EXPECT_EQ(ballLog->First('e')->other, "Area");
  EXPECT_LT(ball->transform().position().y, -1.5f);  // a trigger does not hold anything up
}

// A trigger is only tracked against objects with a listener on either side: a heap of boxes
// nobody listens to costs it no pairs, and a listener that joins a box already resting inside
// it (or one on the area itself) hears it as a new pair would be: found after the next step,
// entered on the one after.
TEST_F(ContactCallbacks, TriggerPairsAreTrackedOnlyWhereSomeoneListens) {
  Ground({0, -0.5f}, {40, 1});
  GameObject* area = Ground({0, 1}, {20, 2}, "Area");
  area->GetComponent<BoxCollider2D>()->setTrigger(true);
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 8; ++i) boxes.push_back(Box({-7.0f + 2.0f * static_cast<float>(i), 0.5f}));
  Steps(60);  // resting, all inside the area
  const size_t withoutListeners = world->contactCount();
  EXPECT_EQ(withoutListeners, boxes.size());  // the boxes on the ground, no trigger pair

  auto* late = boxes[3]->AddComponent<Recorder>();
  Steps(3);
  EXPECT_EQ(late->Count('e'), 1);
  EXPECT_EQ(late->Count('s'), 1);
  EXPECT_EQ(world->contactCount(), withoutListeners + 1);

  auto* areaLog = area->AddComponent<Recorder>();
  Steps(3);
  EXPECT_EQ(areaLog->Count('e'), static_cast<int>(boxes.size()) - 1);  // the others are new to it
  EXPECT_EQ(world->contactCount(), withoutListeners + boxes.size());
}

TEST_F(ContactCallbacks, SwitchingKinematicAndBackIsNotANewImpact) {
  Ground();
  Box({0, 0.5f}, {1, 1}, 1, "Base");
  GameObject* top = Box({0, 1.5f}, {1, 1}, 1, "Top");
  auto* log = top->AddComponent<Recorder>();
  Steps(20);
  ASSERT_EQ(log->Count('E'), 1);

  auto* rb = top->GetComponent<Rigidbody2D>();
  rb->setKinematic(true);
  rb->setKinematic(false);
  Steps(20);
  EXPECT_EQ(log->Count('E'), 1);
  EXPECT_EQ(log->Count('X'), 0);

  // Staying kinematic on a dynamic box keeps touching it; the ground reports nothing new.
  rb->setKinematic(true);
  Steps(5);
  EXPECT_EQ(log->Count('X'), 0);
}

TEST_F(ContactCallbacks, DeactivatedPartnerEndsThePairAndADestroyedOneIsForgotten) {
  GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<Recorder>();
  GameObject* a = Box({0, 0.5f}, {1, 1}, 1, "A");
  GameObject* b = Box({3, 0.5f}, {1, 1}, 1, "B");
  auto* aLog = a->AddComponent<Recorder>();
  Steps(10);
  ASSERT_EQ(groundLog->Count('E'), 2);

  a->SetActive(false);  // the ground hears it leave; A itself, inactive, hears nothing
  Object::Destroy(b);   // gone at the end of the frame: nobody is told about a freed collider
  Steps(3);
  ASSERT_EQ(groundLog->Count('X'), 1);
  EXPECT_EQ(groundLog->First('X')->other, "A");
  EXPECT_EQ(aLog->Count('X'), 0);

  a->SetActive(true);  // back in the world where it stood
  Steps(3);
  EXPECT_EQ(groundLog->Count('E'), 3);
  EXPECT_NEAR(a->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test
