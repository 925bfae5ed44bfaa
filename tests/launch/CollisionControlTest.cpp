#include <gtest/gtest.h>

#include "LaunchScene.h"
#include "hazards/DustManager.h"

namespace {

using namespace engine;

// A limb hanging still from a fixed pin: its hinge carries exactly its weight, so the mass sets
// the force a hit reads. The limb's root is a dummy whose damage is switched on.
struct HangingLimb : ::testing::Test {
  Engine e;
  game::ScoreManager* score = nullptr;
  game::PlayerMovement* dummy = nullptr;
  game::CollisionControl* part = nullptr;
  Rigidbody2D* limb = nullptr;
  GameObject* floor = nullptr;
  GameObject* wall = nullptr;
  game::CreateObjectPooling* dust = nullptr;
  game::CreateObjectPooling* blood = nullptr;

  void SetUp() override {
    game::BadLogic::pause = false;
    Physics2D::setGravity({0, -10});
    e.RegisterTemplate("Puff", [](GameObject&) {});
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<game::GUIManager>();
    score = GameObject::Create("Score")->AddComponent<game::ScoreManager>();
    GameObject::Create("Slow")->AddComponent<game::SlowMotionManager>();
    auto* effects = GameObject::Create("Effects")->AddComponent<game::DustManager>();
    dust = GameObject::Create("Dust")->AddComponent<game::CreateObjectPooling>();
    blood = GameObject::Create("Blood")->AddComponent<game::CreateObjectPooling>();
    for (auto* pool : {dust, blood}) {
      pool->pref = "Puff";
      pool->maxnumOb = 4;
      pool->Init();
    }
    effects->obs = dust;
    effects->Bloods = blood;

    floor = GameObject::Create("floor");
    floor->setTag("PLATFORM");
    wall = GameObject::Create("wall");

    GameObject* root = GameObject::Create("dummy");
    dummy = root->AddComponent<game::PlayerMovement>();
    GameObject* arm = GameObject::Create("arm", root);
    arm->transform().setPosition({0, 5});
    limb = arm->AddComponent<Rigidbody2D>();
    limb->setSleepingAllowed(false);  // a sleeping pair keeps its old reaction
    arm->AddComponent<BoxCollider2D>()->setSize({0.2f, 1});
    auto* pin = arm->AddComponent<HingeJoint2D>();  // no connected body: pinned to the world
    pin->setAnchor({0, 0.5f});
    part = arm->AddComponent<game::CollisionControl>();
    part->sprStatus = GameObject::Create("status", arm)->AddComponent<SpriteRenderer>();
    part->sprHit = GameObject::Create("bone", arm)->AddComponent<SpriteRenderer>();
    part->maxForce = 1000;
    part->angleNormal = {-30, 30};
    part->angleOnJump = {-5, 5};
    dummy->rg2dchils = {limb};
    e.RunFrames(2);
    // Bone breaks slow time down; at full speed the 0.2 s display is 12 frames.
    game::SlowMotionManager::Instance->timeSacleOnHit = 1;
    dummy->collisionControl = {part};
    dummy->dame = true;
  }

  // Hangs the weight that makes the hinge carry `force`, lets it settle, and hits the part.
  float HitWith(float force, GameObject* other) {
    limb->setMass(force / 10.0f);
    e.RunFrames(30);
    return Hit(other);
  }
  float Hit(GameObject* other) {
    Collision2D hit;
    hit.gameObject = other;
    hit.contacts.push_back({{3, 4}, {0, 1}, 0});
    part->OnCollisionEnter2D(hit);
    return part->totalTemp;
  }
  static int Active(const game::CreateObjectPooling* pool) {
    int n = 0;
    for (const auto& o : pool->objectsPool) n += o && o->activeSelf();
    return n;
  }
};

TEST_F(HangingLimb, TheWeightOnTheHingeIsWhatAHitReads) {
  EXPECT_NEAR(HitWith(500, wall), 500, 0.5f);
}

TEST_F(HangingLimb, DamageLevelsPointsAndEffectsAtTheThresholds) {
  struct Case {
    float force;
    GameObject* other;
    int alpha, points, blood, dust;
    bool bone;
  };
  // Forces a little inside each boundary: the hinge reads the weight to well under 0.1.
  for (const Case& c : std::vector<Case>{
           {199.7f, floor, 50, 0, 0, 0, false},    // 200 and below: no points
           {201.5f, floor, 51, 20, 0, 0, false},   // above 200: a tenth of the force
           {467.5f, floor, 119, 46, 0, 0, false},  // alpha 119: no dust
           {471.0f, floor, 120, 47, 0, 1, false},  // alpha 120 on "PLATFORM": dust
           {471.0f, wall, 120, 47, 0, 0, false},   // ...only on "PLATFORM"
           {702.5f, wall, 179, 70, 0, 0, false},   // alpha 179: no blood
           {706.5f, wall, 180, 70, 1, 0, false},   // alpha 180: blood
           {860.5f, wall, 219, 86, 1, 0, false},   // alpha 219: the bone holds
           {863.5f, wall, 220, 86, 1, 0, true},    // alpha 220: the bone breaks
           {1000.5f, floor, 255, 200, 1, 1, true},  // at the ceiling: full damage, a fifth
       }) {
    SCOPED_TRACE(c.force);
    score->_resetScore();
    int bones = dummy->countTimeBone;
    int blood0 = Active(blood), dust0 = Active(dust);
    HitWith(c.force, c.other);
    EXPECT_EQ(part->colorStatus.a, c.alpha);
    EXPECT_EQ(score->curScore, c.points);
    EXPECT_EQ(Active(blood) - blood0, c.blood);
    EXPECT_EQ(Active(dust) - dust0, c.dust);
    EXPECT_EQ(dummy->countTimeBone - bones, c.bone ? 1 : 0);
    EXPECT_EQ(part->sprHit->enabled(), c.bone);
    e.RunFrames(13);  // the hit is shown for 0.2 s
    EXPECT_FALSE(part->blockdame);
    EXPECT_EQ(part->colorStatus.a, 0);
    EXPECT_FALSE(part->sprHit->enabled());
  }
}

TEST_F(HangingLimb, AHitIsShownForAFifthOfASecondAndBlocksTheNextOne) {
  HitWith(900, wall);  // alpha 229: a broken bone
  EXPECT_EQ(score->curScore, 90);
  EXPECT_EQ(part->colorStatus.a, 229);
  EXPECT_TRUE(game::SlowMotionManager::Instance->slowOnHit);
  ASSERT_EQ(Active(blood), 1);
  for (const auto& puff : blood->objectsPool) {
    if (puff->activeSelf()) {
      EXPECT_EQ(puff->transform().position(), Vec3(3, 4, 0));  // at the contact
    }
  }
  e.RunFrames(6);  // 0.1 s: half the level, remainder dropped
  EXPECT_EQ(part->colorStatus.a, 114);
  Hit(wall);  // within 0.2 s of the first: ignored entirely
  EXPECT_EQ(score->curScore, 90);
  EXPECT_FLOAT_EQ(part->totalTemp, 0.0f);
  EXPECT_EQ(dummy->countTimeBone, 1);
  e.RunFrames(7);
  EXPECT_FALSE(part->blockdame);
  Hit(wall);
  EXPECT_EQ(score->curScore, 180);
  EXPECT_EQ(dummy->countTimeBone, 2);
}

TEST_F(HangingLimb, ABoneBreakInFlightPutsOnlyThatPartBackToNormalLimits) {
  part->_setAngleOnJump();
  HitWith(950, wall);
  EXPECT_FLOAT_EQ(part->angleLimit[0], -30.0f);
  EXPECT_FLOAT_EQ(part->angleLimit[1], 30.0f);
  EXPECT_FLOAT_EQ(part->hingeJoint->upperAngle(), 30.0f);
}

TEST_F(HangingLimb, NoDamageOnceTheDummyStopsTakingIt) {
  dummy->dame = false;
  HitWith(900, wall);
  EXPECT_EQ(score->curScore, 0);
  EXPECT_EQ(part->colorStatus.a, 0);
  EXPECT_FALSE(part->blockdame);
}

TEST(SpineFlex, OnlyTheUpperNormalLimitOfTheSpinePiecesWidens) {
  Engine e;
  for (auto [name, upper] : std::vector<std::pair<std::string, float>>{
           {"spine", 25}, {"spine (1)", 30}, {"spine (2)", 40}, {"arm", 10}}) {
    e.RegisterTemplate("Piece " + name, [name = name](GameObject& root) {
      root.AddComponent<game::PlayerMovement>();
      GameObject* piece = GameObject::Create(name, &root);
      piece->AddComponent<Rigidbody2D>();
      piece->AddComponent<HingeJoint2D>()->setUseLimits(true);
      piece->AddComponent<game::CollisionControl>()->angleNormal = {-10, 10};
    });
    GameObject* dummy = Instantiate("Piece " + name);
    auto* part = dummy->GetComponentInChildren<game::CollisionControl>();
    EXPECT_FLOAT_EQ(part->angleNormal[0], -10.0f) << name;
    EXPECT_FLOAT_EQ(part->angleNormal[1], upper) << name;
    EXPECT_FLOAT_EQ(part->hingeJoint->upperAngle(), upper) << name;
  }
}

}  // namespace
