/*
 * Drives a follow camera frame by frame and checks where it lands. The fixture registers the
 * system that moves it, then leaves target a at the origin and puts b at (10, 4). The focus is the
 * weighted average of the targets, whose weights fade in and out over a blend time, and the camera
 * eases towards that focus by its smooth times. Frames last 1/60 s, so a blend time can be counted
 * in frames.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/follow/CameraFollow.h"
#include "platform/follow/CameraFollowSystem.h"

using namespace engine;

namespace {

class CameraFollowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.AddSystem<CameraFollowSystem>();
    camera = GameObject::Create("Main Camera");
    camera->transform().setPosition({0, 0, -10});
    follow = camera->AddComponent<CameraFollow>();
    a = GameObject::Create("Dummy");
    b = GameObject::Create("Vehicle");
    b->transform().setPosition({10, 4, 0});
  }
  Vec3 cam() const { return camera->transform().position(); }
  void Stiff() { follow->horizontalSmoothTime = follow->verticalSmoothTime = 0; }

  Engine e;
  GameObject* camera;
  CameraFollow* follow;
  GameObject* a;
  GameObject* b;
};

TEST_F(CameraFollowTest, BlendsToANewTargetOverItsBlendTime) {
  Stiff();  // the camera sits on its focus, so the blend itself shows
  follow->AddTarget(a->transform());
  e.RunFrames(5);
  ASSERT_EQ(cam(), Vec3(0, 0, -10));

  follow->AddTarget(b->transform(), 1, 1, 1.0f);
  e.RunFrames(30);  // half-way: B weighs 0.5 against A's 1
  // For x this is (0 * 1 + 10 * 0.5) / 1.5 = 3.33; once b has its full weight it becomes (0 + 10)
  // / 2 = 5.
  EXPECT_NEAR(cam().x, 10 * 0.5f / 1.5f, 0.05f);
  EXPECT_NEAR(cam().y, 4 * 0.5f / 1.5f, 0.05f);
  e.RunFrames(30);
  EXPECT_NEAR(cam().x, 5, 1e-3f);
  e.RunFrames(30);
  EXPECT_NEAR(cam().x, 5, 1e-3f) << "settled on the average";
  EXPECT_EQ(cam().z, -10) << "depth is the camera's own";

  follow->RemoveTarget(a->transform(), 0.5f);
  EXPECT_EQ(follow->targetCount(), 1);
  // The removed target leaves the count at once but still pulls while its weight fades over 30
  // frames. At weight 0.5 the focus is 10 / 1.5 = 6.67, inside the bounds below; after 31 frames b
  // alone is left.
  e.RunFrames(15);
  EXPECT_GT(cam().x, 5.5f);
  EXPECT_LT(cam().x, 9.5f);
  e.RunFrames(16);
  EXPECT_NEAR(cam().x, 10, 1e-3f);
}

TEST_F(CameraFollowTest, GlidesWithDampedMotionAfterATargetSwap) {
  follow->AddTarget(a->transform());
  e.RunFrames(5);
  // Neither call blends, so the old target is gone at once and the damping alone has to prevent a
  // jump.
  follow->RemoveAllTargets(0);
  follow->AddTarget(b->transform(), 1, 1, 0, {0, 1});
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    e.RunFrame();
    EXPECT_GE(cam().x, last) << "frame " << i;
    EXPECT_LE(cam().x, 10.0f + 1e-4f) << "no overshoot";
    last = cam().x;
    if (i == 0) {
      EXPECT_LT(cam().x, 3) << "no jump";
    }
  }
  EXPECT_NEAR(cam().x, 10, 0.01f);
  EXPECT_NEAR(cam().y, 5, 0.01f) << "with the target's offset";
}

TEST_F(CameraFollowTest, InfluenceWeighsEachAxis) {
  Stiff();
  a->transform().setPosition({0, 8, 0});
  follow->AddTarget(a->transform(), 1, 0);  // pulls sideways only
  follow->AddTarget(b->transform(), 3, 1);
  e.RunFrame();
  // On x the weights are 1 and 3: (0 * 1 + 10 * 3) / 4 = 7.5. On y the first target weighs
  // nothing, so its height of 8 does not count.
  EXPECT_NEAR(cam().x, 7.5f, 1e-4f);
  EXPECT_NEAR(cam().y, 4, 1e-4f);
}

TEST_F(CameraFollowTest, SwitchedOffItLeavesTheCameraAloneAndResumesFromThere) {
  Stiff();
  follow->AddTarget(b->transform());
  e.RunFrame();
  ASSERT_NEAR(cam().x, 10, 1e-4f);

  follow->setEnabled(false);
  camera->transform().setPosition({-30, 0, -10});  // a preview glides the camera elsewhere
  b->transform().setPosition({20, 4, 0});
  e.RunFrames(10);
  EXPECT_EQ(cam(), Vec3(-30, 0, -10));

  follow->setEnabled(true);
  e.RunFrame();
  EXPECT_NEAR(cam().x, 20, 1e-4f);

  // Removing every target with a blend eases off; with none left the camera holds.
  follow->horizontalSmoothTime = 0.15f;
  follow->RemoveAllTargets(0.5f);
  EXPECT_EQ(follow->targetCount(), 0);
  b->transform().setPosition({40, 4, 0});
  e.RunFrames(60);
  // The fade ends after 30 of these 60 frames, so the camera has set off towards 40 and stopped on
  // the way. The 30 frames that follow must not move it.
  float held = cam().x;
  EXPECT_GT(held, 20);
  EXPECT_LT(held, 39.5f) << "the pull faded out before it got there";
  e.RunFrames(30);
  EXPECT_FLOAT_EQ(cam().x, held);
}

TEST_F(CameraFollowTest, DestroyedTargetsDropOut) {
  Stiff();
  follow->AddTarget(a->transform());
  follow->AddTarget(b->transform());
  e.RunFrame();
  Object::Destroy(a);
  // Destroy takes effect at the end of a frame, so the second frame is the first to run without
  // the target.
  e.RunFrames(2);
  EXPECT_EQ(follow->targetCount(), 1);
  EXPECT_NEAR(cam().x, 10, 1e-4f);
}

}  // namespace
