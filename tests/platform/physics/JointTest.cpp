// Hinges, wheels and fixed joints: reactions, limits, motors, breaking, run-time changes.
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class Joints : public PhysicsTest {
 protected:
  // A box hanging from the world by a hinge at its top edge.
  HingeJoint2D* Hang(float mass, Vec2 at = {0, 0}) {
    GameObject* g = Box(at, {0.5f, 1}, mass, "Weight");
    auto* h = g->AddComponent<HingeJoint2D>();
    h->setAnchor({0, 0.5f});
    return h;
  }
};

TEST_F(Joints, HingeReactionGrowsWithTheLoadAndUsesTheStepLength) {
  HingeJoint2D* light = Hang(1, {0, 0});
  HingeJoint2D* heavy = Hang(4, {3, 0});
  Steps(30);
  EXPECT_NEAR(light->reactionForce().magnitude(), 1 * 9.81f, 0.1f);
  EXPECT_NEAR(heavy->reactionForce().magnitude(), 4 * 9.81f, 0.3f);
  EXPECT_GT(heavy->reactionForce().y, 0);  // the hinge holds the weight up

  // Slow motion shortens the step: the force a still load needs does not change with it.
  Time::setTimeScale(0.25f);
  Time::setFixedDeltaTime(0.02f * 0.25f);
  Steps(10);
  EXPECT_NEAR(heavy->reactionForce().magnitude(), 4 * 9.81f, 0.3f);
}

TEST_F(Joints, HingeLimitsHoldAndCanBeChangedOrSwitchedOffAtRunTime) {
  // A horizontal arm pinned at its left end: gravity swings it down, clockwise.
  GameObject* arm = Box({1, 0}, {2, 0.2f}, 1, "Arm");
  auto* h = arm->AddComponent<HingeJoint2D>();
  h->setAnchor({-1, 0});
  h->setLimits(30, -30);  // a reversed pair is taken in order
  h->setUseLimits(true);
  Steps(60);
  EXPECT_NEAR(h->jointAngle(), -30, 1.5f);
  EXPECT_NEAR(arm->transform().rotation(), -30, 1.5f);

  h->setLimits(-60, -50);
  Steps(60);
  EXPECT_GE(h->jointAngle(), -61.5f);
  EXPECT_LE(h->jointAngle(), -48.5f);

  h->setUseLimits(false);
  float lowest = 0;
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    lowest = std::min(lowest, h->jointAngle());
  }
  EXPECT_LT(lowest, -85);  // free, it swings through hanging straight down
}

TEST_F(Joints, FixedJointOverItsBreakForceIsRemovedAndItsRefTestsAbsent) {
  GameObject* g = Box({0, 2}, {1, 1}, 1, "Part");
  auto* fixed = g->AddComponent<FixedJoint2D>();
  fixed->setBreakForce(50);
  int heardBreak = 0, callback = 0;
  fixed->onBreak = [&](Joint2D& j) {
    ++callback;
    EXPECT_EQ(&j, fixed);
  };
  g->GetComponent<Rigidbody2D>()->RegisterOperation("OnJointBreak2D", [&] { ++heardBreak; });
  Ref<FixedJoint2D> ref(fixed);

  Steps(20);  // its own weight (about 10) does not break it
  ASSERT_TRUE(ref);
  EXPECT_NEAR(g->transform().position().y, 2, 1e-3f);

  g->GetComponent<Rigidbody2D>()->AddForce({0, -1000});
  Steps(1);
  EXPECT_FALSE(ref);  // destroyed at the end of the frame of the breaking step
  EXPECT_EQ(callback, 1);
  EXPECT_EQ(heardBreak, 1);
  EXPECT_EQ(world->jointCount(), 0u);
  Steps(20);
  EXPECT_LT(g->transform().position().y, 1.5f);  // nothing holds it any more: it falls
}

TEST_F(Joints, FixedJointChangesItsConnectedBodyAndLetsGoWhenDisabled) {
  GameObject* holder = Box({0, 3}, {1, 1}, 1, "Holder");
  holder->GetComponent<Rigidbody2D>()->setKinematic(true);
  GameObject* hand = Box({1, 3}, {0.5f, 0.5f}, 1, "Hand");
  auto* fixed = hand->AddComponent<FixedJoint2D>();
  Steps(10);  // held by the world where it was
  EXPECT_NEAR(hand->transform().position().y, 3, 1e-3f);

  fixed->setConnectedBody(holder->GetComponent<Rigidbody2D>());
  holder->GetComponent<Rigidbody2D>()->setVelocity({1, 0});
  Steps(50);  // carried along by the moving holder
  EXPECT_NEAR(hand->transform().position().x, 2, 0.02f);
  EXPECT_NEAR(hand->transform().position().y, 3, 0.02f);

  fixed->setConnectedBody(nullptr);
  fixed->setEnabled(false);
  Steps(25);
  EXPECT_LT(hand->transform().position().y, 2.0f);  // let go: it falls
  fixed->setEnabled(true);  // holds again where it is now
  Steps(1);
  float y = hand->transform().position().y;
  Steps(10);
  EXPECT_NEAR(hand->transform().position().y, y, 0.05f);
}

TEST_F(Joints, WheelMotorTurnsTheWheelAtItsSpeedAndDrivesForward) {
  auto vehicle = [&](Vec2 at, bool parked) {
    GameObject* body = Box(at, {2, 0.4f}, 4, "Vehicle");
    body->GetComponent<Rigidbody2D>()->setKinematic(parked);
    std::vector<WheelJoint2D*> joints;
    for (float dx : {-0.8f, 0.8f}) {
      GameObject* w = GameObject::Create("Wheel");
      w->transform().setPosition({at.x + dx, at.y - 0.4f});
      w->AddComponent<Rigidbody2D>();
      w->AddComponent<CircleCollider2D>()->setRadius(0.3f);
      auto* j = body->AddComponent<WheelJoint2D>();
      j->setAnchor({dx, -0.4f});
      j->setConnectedBody(w->GetComponent<Rigidbody2D>());
      j->setMotor({360, 1000});
      j->setUseMotor(true);
      joints.push_back(j);
    }
    return std::pair{body, joints};
  };
  Ground({0, -0.5f}, {200, 1});
  auto [parked, parkedWheels] = vehicle({-20, 5}, true);  // wheels spin in the air
  auto [car, carWheels] = vehicle({0, 0.72f}, false);     // wheels on the ground
  Steps(50);
  for (WheelJoint2D* w : parkedWheels) {
    EXPECT_NEAR(w->jointSpeed(), 360, 1);
    EXPECT_NEAR(w->connectedBody()->angularVelocity(), -360, 1);  // clockwise
  }
  EXPECT_GT(car->transform().position().x, 1.0f);  // rolled forward, to +x

  for (WheelJoint2D* w : parkedWheels) w->setUseMotor(false);
  Steps(5);
  EXPECT_LT(std::fabs(parkedWheels[0]->jointSpeed()), 360);
}

TEST_F(Joints, PartsPlacedByTheGameKeepTheirJointsWhole) {
  // Two parts on a hinge that bends up to 170 degrees, floating.
  const Vec2 hinge{0.5f, 10};
  GameObject* a = Box(hinge - Vec2{0.5f, 0}, {1, 0.3f}, 1, "A");
  GameObject* b = Box(hinge + Vec2{0.5f, 0}, {1, 0.3f}, 1, "B");
  auto* h = b->AddComponent<HingeJoint2D>();
  h->setAnchor({-0.5f, 0});
  h->setConnectedBody(a->GetComponent<Rigidbody2D>());
  h->setLimits(-10, 170);
  h->setUseLimits(true);
  for (GameObject* g : {a, b}) g->GetComponent<Rigidbody2D>()->setGravityScale(0);
  auto place = [&](float angleA, float angleB) {
    a->transform().SetWorldPose(hinge - Vec2{0.5f, 0}.Rotated(angleA), angleA);
    b->transform().SetWorldPose(hinge + Vec2{0.5f, 0}.Rotated(angleB), angleB);
    Steps(3);
  };
  Steps(1);         // built straight: that is the hinge's rest pose
  place(0, 150);    // bent
  place(100, 250);  // the whole piece turned
  ASSERT_NEAR(h->jointAngle(), 150, 1);
  place(0, 0);      // straightened out again (a relaunch)
  EXPECT_NEAR(h->jointAngle(), 0, 1);
  for (GameObject* g : {a, b}) EXPECT_NEAR(g->GetComponent<Rigidbody2D>()->angularVelocity(), 0, 1);
}

TEST_F(Joints, JointsBuiltInAnyOrderInsideATemplate) {
  // The joint and the reference to its connected body exist before that body's Rigidbody2D.
  e.RegisterTemplate("Pair", [](GameObject& root) {
    GameObject* lower = GameObject::Create("Lower", &root);
    lower->transform().setLocalPosition({0, -1});
    auto* hinge = lower->AddComponent<HingeJoint2D>();
    hinge->setAnchor({0, 0.5f});
    hinge->setLimits(-10, 10);
    hinge->setUseLimits(true);
    lower->AddComponent<BoxCollider2D>()->setSize({0.2f, 1});
    GameObject* upper = GameObject::Create("Upper", &root);
    upper->AddComponent<BoxCollider2D>()->setSize({0.2f, 1});
    auto* upperBody = upper->AddComponent<Rigidbody2D>();
    upperBody->setKinematic(true);
    hinge->setConnectedBody(upperBody);
    lower->AddComponent<Rigidbody2D>();
  });
  Vec3 at{5, 5};
  GameObject* pair = e.InstantiateTemplate(Template{"Pair"}, &at, nullptr, nullptr);
  auto* hinge = pair->FindChild("Lower")->GetComponent<HingeJoint2D>();
  EXPECT_EQ(hinge->jointAngle(), 0);  // not built yet: the rest pose
  Steps(30);
  ASSERT_TRUE(hinge->simulated());
  EXPECT_NEAR(pair->FindChild("Lower")->transform().position().y, 4, 0.01f);  // hangs, held
  EXPECT_NEAR(hinge->reactionForce().magnitude(), 9.81f, 0.2f);
}

}  // namespace
}  // namespace physics_test
