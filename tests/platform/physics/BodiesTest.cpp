// Rigid bodies: kinematic switching, inertia, forces, shapes changed at run time, transform sync.
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class Bodies : public PhysicsTest {};

TEST_F(Bodies, KinematicSwitchingKeepsACustomInertia) {
  GameObject* g = Box({0, 0}, {1, 1}, 2);
  auto* rb = g->GetComponent<Rigidbody2D>();
  rb->setGravityScale(0);
  rb->setAngularDrag(0);
  rb->setKinematic(true);
  rb->setInertia(0.34f);  // set while kinematic, as a waiting dummy does
  Steps(1);
  rb->AddForce({100, 0});
  rb->AddTorque(10);
  Steps(5);
  EXPECT_EQ(rb->velocity(), Vec2{});  // kinematic: held still, forces ignored
  EXPECT_EQ(g->transform().position().xy(), Vec2{});

  rb->setKinematic(false);
  EXPECT_NEAR(rb->inertia(), 0.34f, 1e-5f);
  EXPECT_NEAR(rb->mass(), 2, 1e-5f);
  // The torque acts for exactly one step: w = torque / I * dt.
  rb->AddTorque(1);
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity(), 1 / 0.34f * 0.02f * Mathf::Rad2Deg, 0.05f);
  Steps(3);
  EXPECT_NEAR(rb->angularVelocity(), 1 / 0.34f * 0.02f * Mathf::Rad2Deg, 0.05f);

  rb->setKinematic(true);
  EXPECT_EQ(rb->angularVelocity(), 0);  // made kinematic: it stops
  rb->setKinematic(false);
  EXPECT_NEAR(rb->inertia(), 0.34f, 1e-5f);
}

TEST_F(Bodies, ForceAtAPointPushesAndTurns) {
  GameObject* g = Box({0, 0}, {1, 1}, 1);
  auto* rb = g->GetComponent<Rigidbody2D>();
  rb->setGravityScale(0);
  rb->setAngularDrag(0);
  // Placed this frame and pushed at once, off-centre: the turn is taken about the new place.
  g->transform().setPosition({10, 0});
  rb->AddForceAtPosition({0, 50}, {10.5f, 0});
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, 50 * 0.02f, 1e-4f);
  // Pushed up at its right edge it turns left: torque 0.5 * 50 on an inertia of 1/6.
  EXPECT_NEAR(rb->angularVelocity(), 0.5f * 50 * 6 * 0.02f * Mathf::Rad2Deg, 0.5f);
}

TEST_F(Bodies, GrowingCirclePushesABoxAway) {
  for (bool kinematicBlast : {false, true}) {
    SCOPED_TRACE(kinematicBlast ? "blast on a kinematic body" : "blast without a body");
    Engine local{std::make_unique<SimulatedClock>(50.0)};
    local.AddSystem<PhysicsWorld>();
    Ground();
    GameObject* crate = Box({1.2f, 0.5f});
    local.RunFrames(100);  // settled and asleep
    ASSERT_TRUE(crate->GetComponent<Rigidbody2D>()->IsSleeping());

    GameObject* blast = GameObject::Create("Blast");
    blast->transform().setPosition({0, 0.5f});
    if (kinematicBlast) blast->AddComponent<Rigidbody2D>()->setKinematic(true);
    auto* circle = blast->AddComponent<CircleCollider2D>();
    circle->setRadius(0.1f);
    for (int i = 0; i < 15; ++i) {
      circle->setRadius(circle->radius() + 0.1f);
      local.RunFrame();
    }
    local.RunFrames(5);
    EXPECT_GT(crate->transform().position().x, 1.6f + 0.5f - 0.05f);
  }
}

TEST_F(Bodies, MovingAParentMovesTheBodiesUnderIt) {
  // A root body with child bodies, like a dummy: placing the root places every part.
  GameObject* root = Box({0, 0}, {1, 1}, 1, "Root");
  GameObject* arm = Box({0, 0}, {1, 0.2f}, 1, "Arm");
  arm->SetParent(root);
  arm->transform().setLocalPosition({1.5f, 0});
  for (GameObject* g : {root, arm}) g->GetComponent<Rigidbody2D>()->setGravityScale(0);
  GameObject* holder = GameObject::Create("Holder");  // and a plain parent without a body
  GameObject* part = Box({0, 0}, {1, 1}, 1, "Part");
  part->GetComponent<Rigidbody2D>()->setGravityScale(0);
  part->SetParent(holder);
  part->transform().setLocalPosition({0, 2});
  Steps(2);

  root->transform().setPosition({10, 5});
  root->transform().setRotation(90);
  holder->transform().setPosition({-3, 0});
  Steps(1);
  auto* armBody = arm->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(armBody->position().x, 10, 1e-4f);
  EXPECT_NEAR(armBody->position().y, 6.5f, 1e-4f);
  EXPECT_NEAR(armBody->rotation(), 90, 1e-3f);
  EXPECT_NEAR(part->GetComponent<Rigidbody2D>()->position().x, -3, 1e-4f);
  EXPECT_NEAR(part->GetComponent<Rigidbody2D>()->position().y, 2, 1e-4f);

  // And physics writes the parts back in world terms under the moved root.
  armBody->setVelocity({0, 1});
  Steps(50);
  EXPECT_NEAR(arm->transform().position().y, 7.5f, 1e-3f);
  EXPECT_NEAR(root->transform().position().y, 5, 1e-3f);
}

TEST_F(Bodies, ChildColliderFollowsItsObjectAndLeavesWithItsBody) {
  Ground();
  GameObject* cart = Box({0, 3}, {1, 0.5f}, 1, "Cart");
  GameObject* flag = GameObject::Create("Flag", cart);
  flag->transform().setLocalPosition({0, 1});
  flag->AddComponent<BoxCollider2D>()->setSize({0.2f, 1});
  Steps(1);
  ASSERT_EQ(flag->GetComponent<BoxCollider2D>()->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
  flag->transform().setLocalPosition({0.4f, 1});  // moved on the cart: its shape moves too
  Steps(1);
  EXPECT_TRUE(Physics2D::OverlapPoint(flag->transform().position().xy()));

  // The body goes away (an arrow that sticks): the collider stays, static, where it is.
  Object::Destroy(cart->GetComponent<Rigidbody2D>());
  Steps(2);
  Vec2 at = flag->transform().position().xy();
  EXPECT_EQ(flag->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
  Steps(20);
  EXPECT_EQ(flag->transform().position().xy(), at);
  EXPECT_EQ(Physics2D::OverlapPoint(at), flag->GetComponent<BoxCollider2D>());
}

}  // namespace
}  // namespace physics_test
