// A vehicle's life: parked with its rider, seating poses, the hand joints, the launch under its
// motors, the eject push and the rider leaving the seat.
#include <gtest/gtest.h>

#include "VehicleScene.h"

using namespace engine;
using vehicletest::CartSettings;
using vehicletest::VehicleScene;

namespace {
// Needs a rider with hands: rgTemp is empty when contactRg is false, and the joint itself is gone
// once it has been torn off.
Rigidbody2D* HandHolds(game::VehiclesMovement* v) {
  return v->rgTemp->fixedJointARM[0]->connectedBody();
}
}  // namespace

TEST(VehicleParked, StandsStillWithItsRiderSeatedAndHeld) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrames(10);
  EXPECT_FLOAT_EQ(v->duration, 10000);
  // Vehicle and rider are both kinematic while parked, so gravity cannot shift them before the
  // launch.
  EXPECT_TRUE(v->rg2d->isKinematic());
  ASSERT_TRUE(v->playerMovenent);
  EXPECT_TRUE(v->playerMovenent->rg2d->isKinematic());
  EXPECT_FALSE(v->playerExit);  // the rider crosses the seat line
  EXPECT_TRUE(v->ignorePlayer);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(v->maskPlayer, v->maskVehicles));
  EXPECT_TRUE(v->contactARM);
  EXPECT_FLOAT_EQ(v->rgTemp->fixedJointARM[0]->breakForce(), 6000);
  for (auto& joint : v->wheelJonit2D) {
    // Speed and torque are set while parked, but the motor stays off; the launch only has to
    // switch it on.
    EXPECT_FALSE(joint->useMotor());
    EXPECT_FLOAT_EQ(joint->motorSpeed(), 720);
    EXPECT_FLOAT_EQ(joint->maxMotorTorque(), 100000);
  }
  EXPECT_FALSE(s.ejectButton->activeSelf());
}

TEST(VehiclePoses, WrapAroundBothWaysAndEachChangeSeatsANewRider) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  EXPECT_EQ(v->maxIndexPose, 4);
  // Starting at 0, one step back lands on the last of four poses, 3, and one step forward returns
  // to 0.
  v->PrevPose();
  EXPECT_EQ(v->currentIndexPose, 3);
  v->NextPose();
  EXPECT_EQ(v->currentIndexPose, 0);
  for (int expected : {1, 2, 3, 0}) {
    // Refers to the old rider without keeping it alive. After the frame it must be false, which
    // proves the rider was replaced and not merely moved.
    Ref<game::PlayerMovement> before = v->playerMovenent;
    v->NextPose();
    s.e.RunFrame();
    EXPECT_EQ(v->currentIndexPose, expected);
    EXPECT_FALSE(before);
    ASSERT_TRUE(v->playerMovenent);
    EXPECT_TRUE(v->playerMovenent->rg2d->isKinematic());
  }

  CartSettings one;
  // With a single pose the index wraps from 0 to 0 in both directions, yet each call must still
  // replace the rider.
  one.poses = 1;
  VehicleScene single(one);
  game::VehiclesMovement* u = single.Spawn();
  for (int i = 0; i < 2; ++i) {
    Ref<game::PlayerMovement> before = u->playerMovenent;
    if (i == 0) u->NextPose(); else u->PrevPose();
    single.e.RunFrame();
    EXPECT_EQ(u->currentIndexPose, 0);
    EXPECT_FALSE(before);
    EXPECT_TRUE(u->playerMovenent);
  }
}

TEST(VehicleHands, PoseThreeHoldsTheShopcartContactAndAChairAlwaysDoes) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  for (int pose = 0; pose < 4; ++pose) {
    EXPECT_EQ(HandHolds(v), pose == 3 ? v->ShopcartContact.get() : v->rg2d.get()) << pose;
    // The new rider's hand is attached within this call, so the next round can look at it without
    // running a frame. The last call wraps back to pose 0.
    v->NextPose();
  }

  // Each scene brings its own engine, and the earlier one is not used again once the next has been
  // built.
  CartSettings chair;
  chair.isChair = true;
  VehicleScene c(chair);
  game::VehiclesMovement* w = c.Spawn();
  for (int pose = 0; pose < 4; ++pose) {
    EXPECT_EQ(HandHolds(w), w->ShopcartContact.get()) << pose;
    w->NextPose();
  }

  CartSettings free;
  free.contactRg = false;
  VehicleScene f(free);
  game::VehiclesMovement* x = f.Spawn();
  EXPECT_FALSE(x->contactARM);
  EXPECT_FALSE(x->rgTemp);
}

TEST(VehicleLaunch, RatioZeroStopsTheMotorsOnTheNextFrameButFreesTheBody) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrame();
  // A ratio of 0 still goes through the whole launch: the bodies are freed, the rider starts
  // checking, the eject button appears and the motors come on. Only the following frame finds no
  // motor time left and switches them off, so the cart rolls on freely.
  v->_MoveVehicles(0);
  EXPECT_FALSE(v->rg2d->isKinematic());
  EXPECT_FALSE(v->playerMovenent->rg2d->isKinematic());
  EXPECT_TRUE(v->playerMovenent->checking);
  EXPECT_TRUE(s.ejectButton->activeSelf());
  for (auto& joint : v->wheelJonit2D) EXPECT_TRUE(joint->useMotor());
  s.e.RunFrame();
  for (auto& joint : v->wheelJonit2D) EXPECT_FALSE(joint->useMotor());
  EXPECT_FALSE(v->rg2d->isKinematic());
}

TEST(VehicleLaunch, AnyRatioDrivesTheVehicleForwardUnderItsMotors) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrame();
  float x0 = v->transform().position().x;
  // The ratio sets how long the motors run, not how fast, so even this small one must move the
  // cart at its full motor speed.
  v->_MoveVehicles(0.01f);  // 100 s of motor
  s.e.RunFrames(90);
  for (auto& joint : v->wheelJonit2D) EXPECT_TRUE(joint->useMotor());
  EXPECT_GT(v->transform().position().x, x0 + 2);
  EXPECT_FALSE(v->playerExit);  // the rider is still held in the seat
}

namespace {
// The rider's horizontal speed gained from an eject just after a launch with the motors off.
float EjectSpeed(Vec2 eject) {
  // Each call builds a scene of its own, so nothing carries over between two measurements except
  // the eject distance under test.
  CartSettings c;
  c.eject = eject;
  VehicleScene s(c);
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrame();
  v->_MoveVehicles(0);
  s.e.RunFrames(3);
  // Measured after the launch has settled for three frames, so the difference returned is the push
  // alone and not the speed the rider already had.
  float before = v->playerMovenent->rg2d->velocity().x;
  v->_Eject();
  s.e.RunFrames(2);
  return v->playerMovenent->rg2d->velocity().x - before;
}
}  // namespace

TEST(VehicleEject, ThePushScalesWithTheDistanceBetweenTheEjectPoints) {
  // Short distances keep this light rider below the engine's speed cap.
  float near = EjectSpeed({0.2f, 0});
  float far = EjectSpeed({0.4f, 0});
  EXPECT_GT(near, 2);
  // Twice the distance must give twice the speed, within 1.9 to 2.1. The lower bound on near keeps
  // this from passing on two tiny numbers.
  EXPECT_NEAR(far / near, 2, 0.1);
}

TEST(VehicleEject, TheRiderLetsGoLeavesTheSeatAndCollidesWithTheVehicleAgain) {
  VehicleScene s;
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrame();
  v->_MoveVehicles(0);
  s.e.RunFrame();
  // Kept before the eject because the joint is looked at afterwards: letting go disables and
  // disconnects it but does not destroy it.
  Ref<FixedJoint2D> hand = v->rgTemp->fixedJointARM[0];
  v->_Eject();
  EXPECT_FALSE(hand->enabled());
  EXPECT_EQ(hand->connectedBody(), nullptr);
  ASSERT_TRUE(s.e.RunUntil([&] { return v->playerExit; }, 60));
  // The seat line reports the exit first; the vehicle reacts to it with the collisions, the button
  // and the limits, so one more frame is run.
  s.e.RunFrame();
  EXPECT_FALSE(v->ignorePlayer);
  EXPECT_FALSE(s.ejectButton->activeSelf());
  EXPECT_FALSE(v->playerMovenent->collisionControl.empty());
  EXPECT_FLOAT_EQ(v->playerMovenent->collisionControl[1]->angleLimit[1], 10);  // flight limits
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(v->maskPlayer, v->maskVehicles));

  // Once they touch, rider and vehicle pass through each other until OutVehicle.
  v->playerMovenent->rg2d->setVelocity({0, 0});
  // Sets the rider, now at rest, just above the cart's middle so that the two touch at once
  // instead of flying apart.
  v->playerMovenent->transform().setPosition(v->transform().position() + Vec3(0, 0.3f));
  ASSERT_TRUE(s.e.RunUntil([&] { return v->ignore_; }, 20));
  // The switch applies to the two layers as a whole, so while it is on, everything on one passes
  // through everything on the other.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(v->maskPlayer, v->maskVehicles));
  v->OutVehicle();
  EXPECT_FALSE(v->ignore_);
}

TEST(VehicleEject, AfterTheHandsTore_LooseItOnlyPushesTheRider) {
  CartSettings c;
  c.handBreakForce = 0.001f;  // the first step tears the hand loose
  VehicleScene s(c);
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrame();
  v->_MoveVehicles(0);
  s.e.RunFrames(3);
  // A torn joint is destroyed, but its slot in the list stays, now empty. The eject has to step
  // over it and still push the rider.
  EXPECT_FALSE(v->rgTemp->fixedJointARM[0]);
  float before = v->playerMovenent->rg2d->velocity().x;
  v->_Eject();
  s.e.RunFrames(2);
  EXPECT_GT(v->playerMovenent->rg2d->velocity().x - before, 5);
}

TEST(VehicleRemoval, TakesItsPartsAndRiderWithIt) {
  CartSettings c;
  c.wheelBreakForce = 0.001f;  // the wheels come off and leave the vehicle's tree
  VehicleScene s(c);
  game::VehiclesMovement* v = s.Spawn();
  s.e.RunFrames(5);
  Ref<game::WheelScript> wheel = v->wheelScripts[0];
  // A wheel that has come off has no parent, so destroying the cart's tree would miss it; RemoveOb
  // has to find it by other means.
  ASSERT_EQ(wheel->gameObject().parent(), nullptr);
  Ref<game::PlayerMovement> rider = v->playerMovenent;
  Ref<game::VehiclesMovement> cart = v;
  v->RemoveOb();
  // Removal takes effect with the frame, so the three references are tested only after it.
  s.e.RunFrame();
  EXPECT_FALSE(wheel);
  EXPECT_FALSE(rider);
  EXPECT_FALSE(cart);
}

TEST(VehicleIntro, TheRiderIsTurnedAndNoHudIsAsked) {
  VehicleScene s({}, /*withHud=*/false);
  GameObject* cart = s.spawner->_Player(0);
  auto* v = cart->GetComponent<game::VehiclesMovement>();
  // Has to be set between spawning and _Start, which turns the rider and passes the flag on. Spawn
  // would already have called _Start, so the cart is made by hand here.
  v->intro = true;
  v->_Start();
  EXPECT_FLOAT_EQ(v->playerMovenent->transform().rotation(), -120);
  EXPECT_TRUE(v->playerMovenent->intro);
  v->_MoveVehicles(1);
  v->_Eject();
  // Waits for both: the rider has left the seat, and the vehicle has answered by no longer
  // ignoring its collisions. The limit of 120 frames turns a rider who never gets out into a
  // failure.
  ASSERT_TRUE(s.e.RunUntil([&] { return v->playerExit && !v->ignorePlayer; }, 120));
  v->NextPose();  // no launch controller: no camera target, nothing else asked
  EXPECT_EQ(v->currentIndexPose, 1);
}
