// The effect pools: a fixed number of copies, handed out lowest free slot first, never grown.
#include <gtest/gtest.h>

#include "hazards/AutoDisableObject.h"
#include "hazards/CreateObjectPooling.h"
#include "hazards/DustManager.h"
#include "hazards/GearEffectMan.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

using namespace engine;
using game::AutoDisableObject;
using game::CreateObjectPooling;
using game::DustManager;

namespace {

// A puff whose animated child hands the copy back through AutoDisableObject.
void BuildPuff(GameObject& root) {
  // The component sits on the child but has to switch off its parent, the root; the root is the
  // copy that the pool tracks as busy or free.
  GameObject* anim = GameObject::Create("anim", &root);
  anim->AddComponent<AutoDisableObject>();
}

// The template name and the count are set after the component has been added, so the pool can make
// its copies only later, once the scene is under way. Call this while a scene is being built, with
// the template already registered.
CreateObjectPooling* AddPool(const char* name, const char* pref, int count) {
  auto* pool = GameObject::Create(name)->AddComponent<CreateObjectPooling>();
  pool->pref = pref;
  pool->maxnumOb = count;
  return pool;
}

// Two pools of different sizes, 3 and 2, share one template, so a request drawn from the wrong
// pool shows up in the counts.
struct PoolScene : ::testing::Test {
  Engine e;
  CreateObjectPooling* dust = nullptr;
  CreateObjectPooling* blood = nullptr;
  DustManager* manager = nullptr;

  void SetUp() override {
    e.RegisterTemplate("Puff", BuildPuff);
    e.RegisterScene("Pools", [this](Scene&) {
      dust = AddPool("DustPool", "Puff", 3);
      blood = AddPool("BloodPool", "Puff", 2);
      manager = GameObject::Create("Effects")->AddComponent<DustManager>();
      manager->obs = dust;
      manager->Bloods = blood;
    });
    e.LoadSceneNow("Pools");
    e.RunFrame();
  }

  // Calls the operation by name, the way an animation event does, so these tests can end an effect
  // at once without an animation system.
  static void FinishAnimation(GameObject* copy) {
    copy->FindChild("anim")->GetComponent<AutoDisableObject>()->CallOperation("disableParentObject");
  }
};

}  // namespace

TEST_F(PoolScene, BuildsNamedInactiveCopiesUnderThePoolNode) {
  ASSERT_EQ(dust->objectsPool.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    GameObject* copy = dust->objectsPool[i].get();
    ASSERT_NE(copy, nullptr);
    // The name is the template's followed by the slot number, so a copy can be traced to its slot.
    EXPECT_EQ(copy->name(), "Puff" + std::to_string(i));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), &dust->gameObject());
  }
}

TEST_F(PoolScene, ExhaustedPoolDropsTheRequestAndFreedSlotIsReusedFirst) {
  GameObject* shown[4];
  // Four requests go to three slots. Each asks for a different x, so a copy's position tells which
  // request it served.
  for (int i = 0; i < 4; ++i) shown[i] = dust->_ChooseEffect(Vec3(float(i), 1, 0));
  EXPECT_EQ(shown[0], dust->objectsPool[0].get());
  EXPECT_EQ(shown[2], dust->objectsPool[2].get());
  EXPECT_EQ(shown[3], nullptr);
  EXPECT_EQ(dust->objectsPool.size(), 3u);
  // Shown copies sit where asked and no longer follow the pool node.
  EXPECT_EQ(shown[1]->transform().position(), Vec3(1, 1, 0));
  EXPECT_EQ(shown[1]->parent(), nullptr);
  // Moving the pool node would carry along any copy that was still its child; this one was
  // detached when it was shown.
  dust->transform().setPosition(Vec3(50, 0, 0));
  EXPECT_EQ(shown[1]->transform().position(), Vec3(1, 1, 0));

  FinishAnimation(shown[1]);
  EXPECT_FALSE(shown[1]->activeSelf());
  // Slots 0 and 2 are still busy, so slot 1 is the only one to give. It has to take the new
  // position too, not keep its old one.
  EXPECT_EQ(dust->_ChooseEffect(Vec3(7, 7, 0)), shown[1]);
  EXPECT_EQ(shown[1]->transform().position(), Vec3(7, 7, 0));
}

TEST_F(PoolScene, DestroyedCopyIsSkippedForGood) {
  // The frame lets the destruction take effect before the pool is asked. No replacement is built
  // for slot 0, so the first request gets slot 1.
  Object::Destroy(dust->objectsPool[0].get());
  e.RunFrame();
  EXPECT_EQ(dust->_ChooseEffect(Vec3()), dust->objectsPool[1].get());
}

TEST_F(PoolScene, DustManagerPublishesItselfAndDrawsFromEachPool) {
  ASSERT_EQ(DustManager::Instance.get(), manager);
  DustManager::Instance->play(Vec3(2, 3, 0));
  DustManager::Instance->playBlood(Vec3(4, 5, 0));
  DustManager::Instance->playBlood(Vec3(4, 5, 0));
  // The third request finds both copies busy and is dropped without disturbing them. It does not
  // borrow from the dust pool either, whose second copy is still hidden.
  DustManager::Instance->playBlood(Vec3(4, 5, 0));  // the blood pool holds two
  EXPECT_TRUE(dust->objectsPool[0]->activeSelf());
  EXPECT_FALSE(dust->objectsPool[1]->activeSelf());
  EXPECT_TRUE(blood->objectsPool[0]->activeSelf());
  EXPECT_TRUE(blood->objectsPool[1]->activeSelf());
  EXPECT_EQ(blood->objectsPool[1]->transform().position(), Vec3(4, 5, 0));
}

TEST(EffectPool, EmptyOrNegativeSizeGivesNothing) {
  Engine e;
  e.RegisterTemplate("Puff", BuildPuff);
  CreateObjectPooling* pool = nullptr;
  game::GearEffectMan* gears = nullptr;
  e.RegisterScene("S", [&](Scene&) {
    pool = AddPool("GearPool", "Puff", -1);
    gears = GameObject::Create("Gears")->AddComponent<game::GearEffectMan>();
    gears->Ob = pool;
  });
  e.LoadSceneNow("S");
  EXPECT_EQ(game::GearEffectMan::Instance.get(), gears);  // published when created
  EXPECT_TRUE(pool->objectsPool.empty());
  // Playing with nothing to show has to pass quietly, because callers do not check whether a pool
  // has copies.
  gears->play(Vec3());
  EXPECT_EQ(pool->_ChooseEffect(Vec3()), nullptr);
}

// A puff as the content builds it: its animation's last event hands the copy back, and a reused
// copy plays its animation from the start again.
TEST(EffectPool, AnimatedPuffHandsItselfBackAndPlaysAgainWhenReused) {
  Engine e;
  e.AddSystem<AnimationSystem>();
  auto clip = std::make_shared<AnimationClip>("puff");
  clip->AddTrack("", AnimProperty::LocalScale).Key(0, Vec2(0.2f, 0.2f)).Key(0.5f, Vec2(1, 1));
  // The event sits at the very end of the clip, 0.5 s, so the copy is busy for exactly as long as
  // it animates.
  clip->AddEvent(0.5f, "disableParentObject");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Puff", clip);
  // The controller is captured by value, so the template shares ownership of it and each copy made
  // later can use it.
  e.RegisterTemplate("AnimatedPuff", [controller](GameObject& root) {
    GameObject* anim = GameObject::Create("anim", &root);
    anim->AddComponent<Animator>(controller);
    // Placed beside the Animator so that the clip's event, which is sent by name, finds the
    // operation on the same object.
    anim->AddComponent<AutoDisableObject>();
  });
  CreateObjectPooling* pool = nullptr;
  e.RegisterScene("S", [&](Scene&) { pool = AddPool("DustPool", "AnimatedPuff", 1); });
  e.LoadSceneNow("S");
  e.RunFrame();

  // The second round passes only if the reused copy restarts from zero: it must still be showing
  // after 0.33 s and be gone by 0.67 s, on either side of the event at 0.5 s.
  for (int round = 0; round < 2; ++round) {
    GameObject* copy = pool->_ChooseEffect(Vec3(1, 2, 0));
    ASSERT_EQ(copy, pool->objectsPool[0].get()) << "round " << round;
    EXPECT_EQ(pool->_ChooseEffect(Vec3()), nullptr) << "busy while it plays";
    e.RunFrames(20);  // 0.33 s
    EXPECT_TRUE(copy->activeSelf()) << "round " << round;
    e.RunFrames(20);
    EXPECT_FALSE(copy->activeSelf()) << "round " << round;
  }
}
