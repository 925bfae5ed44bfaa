// Explosions, crates and meteors' blasts: the growing circle, what sets a crate off, the slow
// motion it asks for and the shove it gives.
#include <gtest/gtest.h>

#include <vector>

#include "hazards/EffectTNT.h"
#include "hazards/TNTScript.h"
#include "launch/BadLogic.h"
#include "launch/SlowMotionManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

using namespace engine;

namespace {

// Reads the circle after every physics step (it runs after the effect's own FixedUpdate).
struct CircleProbe : Component {
  CircleCollider2D* circle = nullptr;
  // One entry for each physics step, kept in line with the list of on and off states below, so the
  // same index describes the same step.
  std::vector<float> radii;
  std::vector<bool> on;
  void FixedUpdate() override {
    radii.push_back(circle->radius());
    on.push_back(circle->enabled());
  }
};

// Makes an explosion at rest, with its circle switched off unless asked otherwise. The maximum may
// equal the start radius, which gives a blast that cannot grow.
game::EffectTNT* MakeBlast(Vec2 at, float startRadius, float maxRadius, bool circleOn = false) {
  GameObject* go = GameObject::Create("EffectTNT");
  go->transform().setPosition(Vec3(at));
  auto* effect = go->AddComponent<game::EffectTNT>();
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->setRadius(startRadius);
  circle->setEnabled(circleOn);
  effect->circleCollider = circle;
  effect->maxRadius = maxRadius;
  return effect;
}

struct ExplosionTest : ::testing::Test {
  Engine e;
  game::SlowMotionManager* slow = nullptr;
  void SetUp() override {
    game::BadLogic::pause = false;
    // Gravity is static and outlives a test. With none here, a body moves only if the blast pushes
    // it.
    Physics2D::setGravity({0, 0});
    slow = GameObject::Create("SlowMotionManager")->AddComponent<game::SlowMotionManager>();
    slow->timeSacleOnHit = 0.2f;
    slow->realtimeCDOnHit = 0.5f;
  }
  // Call this after MakeBlast: the probe reads what the effect has just done in the same step only
  // because it was created later.
  CircleProbe* Probe(game::EffectTNT* effect) {
    auto* probe = GameObject::Create("probe")->AddComponent<CircleProbe>();
    probe->circle = effect->circleCollider.get();
    return probe;
  }
};

}  // namespace

TEST_F(ExplosionTest, TheCircleGrowsATenthAStepUpToItsMaxThenSwitchesOff) {
  game::EffectTNT* blast = MakeBlast({0, 0}, 0.5f, 1.0f);
  CircleProbe* probe = Probe(blast);
  e.RunFrame();
  // The frame above may already have recorded the circle at rest. Clearing both lists makes the
  // first entry the first step after Play, which is why the front is expected to be 0.6 and not
  // 0.5.
  probe->radii.clear();
  probe->on.clear();
  blast->Play();
  EXPECT_TRUE(blast->playing);
  e.RunUntil([&] { return !blast->playing; }, 120);
  ASSERT_GE(probe->radii.size(), 5u);
  for (size_t i = 1; i < probe->radii.size(); ++i)
    if (probe->on[i]) {
      // Steps with the circle off are left out because the closing step switches it off without
      // growing it.
      EXPECT_NEAR(probe->radii[i] - probe->radii[i - 1], 0.1f, 1e-4f) << "step " << i;
    }
  EXPECT_NEAR(probe->radii.front(), 0.6f, 1e-4f);
  // It stops on the first step at which it is no longer below its max, and is off after that.
  const size_t last = probe->radii.size() - 1;
  EXPECT_FALSE(probe->on[last]);
  EXPECT_GE(probe->radii[last], 1.0f);
  EXPECT_LT(probe->radii[last - 1] - 0.1f, 1.0f);
  // The radii run 0.6, 0.7, 0.8, 0.9, 1.0 and then comes the step that switches off, six entries
  // in all. Adding 0.1 in floating point may land just under 1.0, which costs one more step.
  EXPECT_LE(probe->radii.size(), 7u);
  e.RunFrames(10);
  EXPECT_FALSE(blast->circleCollider->enabled());
  EXPECT_FLOAT_EQ(blast->circleCollider->radius(), probe->radii[last]) << "the radius is never reset";
}

TEST_F(ExplosionTest, ACircleThatCannotGrowOrWasLeftOnIsOffAfterOneStep) {
  struct Case {
    const char* name;
    float start, max;
    bool leftOn, play;
  };
  // In the first case 2.0 is not below 2.0, so there is nothing to grow. In the second, the circle
  // is on without a blast, and the effect itself has to switch it off.
  for (const Case& c : {Case{"max not above the start", 2.0f, 2.0f, false, true},
                        Case{"left on in the template, never set off", 0.5f, 3.0f, true, false}}) {
    game::EffectTNT* blast = MakeBlast({0, 0}, c.start, c.max, c.leftOn);
    if (c.play) blast->Play();
    e.RunUntil([] { return Time::state().fixedStepCount > 0; }, 10);
    // The step count runs on from one case to the next, so the wait above is already satisfied for
    // the second case. Waiting for the count to pass its present value guarantees each case a step
    // of its own.
    const uint64_t steps = Time::state().fixedStepCount;
    e.RunUntil([&] { return Time::state().fixedStepCount > steps; }, 10);
    EXPECT_FALSE(blast->circleCollider->enabled()) << c.name;
    EXPECT_FALSE(blast->playing) << c.name;
    EXPECT_FLOAT_EQ(blast->circleCollider->radius(), c.start) << c.name;
    Object::Destroy(&blast->gameObject());
    e.RunFrame();
  }
}

TEST_F(ExplosionTest, TheBlastShovesANearbyBodyAwayAndIsGoneFiveRealSecondsLater) {
  GameObject* box = GameObject::Create("box");
  // The box's near side is at 0.95, clear of the starting radius of 0.3, so the growing circle
  // meets it on the way out.
  box->transform().setPosition({1.2f, 0.3f});
  auto* body = box->AddComponent<Rigidbody2D>();
  box->AddComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
  game::EffectTNT* blast = MakeBlast({0, 0}, 0.3f, 3.0f);
  // A Ref turns false once its object is destroyed, so it can still be asked after the blast has
  // gone; the raw pointer could not.
  Ref<GameObject> blastObject = &blast->gameObject();
  e.RunFrames(3);
  blast->Play();
  const double blastAt = Time::unscaledTime();
  Time::setTimeScale(0.2f);  // a blast in slow motion
  // The manager's own value is set to match the clock, so that the two do not disagree about the
  // speed while the blast runs.
  slow->timeScale = 0.2f;
  // Growing from 0.3 to 3.0 takes about 27 steps, 0.54 s of game time, which at a fifth of normal
  // speed is about 2.7 real seconds. The blast is therefore still there when the checks below look
  // at it.
  e.RunUntil([&] { return !blast->playing; }, 600);
  const Vec2 moved = body->position() - Vec2{1.2f, 0.3f};
  EXPECT_GT(moved.x, 1.5f) << "pushed out of the growing circle";
  EXPECT_GT(body->position().magnitude(), 2.9f);
  EXPECT_TRUE(blastObject);
  // 5 s of real time from the blast, whatever the time scale.
  e.RunUntil([&] { return !blastObject; }, 400);
  EXPECT_FALSE(blastObject);
  // Measured from Play in unscaled time; a delay counted in game time would last 25 real seconds
  // at this speed.
  EXPECT_NEAR(Time::unscaledTime() - blastAt, 5.0, 0.05);
}

namespace {
struct CrateTest : ExplosionTest {
  GameObject* crate = nullptr;
  game::TNTScript* tnt = nullptr;
  game::EffectTNT* effect = nullptr;
  void SetUp() override {
    // The base comes first: it sets gravity to zero, which the next line replaces, and creates the
    // slow-motion manager the crate will ask.
    ExplosionTest::SetUp();
    Physics2D::setGravity({0, -9.81f});
    // The crate template: a box whose explosion is its child until the scene starts.
    e.RegisterTemplate("Crate", [](GameObject& root) {
      root.AddComponent<BoxCollider2D>();
      auto* script = root.AddComponent<game::TNTScript>();
      script->breakForce = 6;
      GameObject* child = GameObject::Create("EffectTNT", &root);
      auto* fx = child->AddComponent<game::EffectTNT>();
      auto* circle = child->AddComponent<CircleCollider2D>();
      circle->setRadius(0.3f);
      // Off until the crate is set off, so the circle pushes nothing while the crate just stands
      // there.
      circle->setEnabled(false);
      fx->circleCollider = circle;
      fx->maxRadius = 3;
      script->effect = fx;
    });
    crate = Instantiate(Template("Crate"), Vec3(4, 0, 0), 0);
    tnt = crate->GetComponent<game::TNTScript>();
    effect = tnt->effect.get();
    // This frame starts the scene, and with it the crate lets go of its explosion. The tests rely
    // on that having happened.
    e.RunFrame();
  }
  // A collision with nothing but a relative velocity, handed straight to the crate, so a test can
  // strike it at an exact speed without simulating the hit.
  static Collision2D Hit(Vec2 relativeVelocity) {
    Collision2D c;
    c.relativeVelocity = relativeVelocity;
    return c;
  }
};
}  // namespace

TEST_F(CrateTest, ItExplodesOnlyWhenStruckFasterThanItsBreakSpeed) {
  EXPECT_EQ(effect->gameObject().parent(), nullptr) << "detached when the scene starts";
  tnt->OnCollisionEnter2D(Hit({6, 0}));
  tnt->OnCollisionEnter2D(Hit({0, -3.6f}));
  // The square root of 3.6 squared plus 4.8 squared is exactly 6, and the crate still stands: the
  // speed has to be above the limit, not equal to it.
  tnt->OnCollisionEnter2D(Hit({3.6f, -4.8f}));  // exactly 6 in all
  EXPECT_TRUE(crate->activeSelf());
  EXPECT_FALSE(effect->playing);
  EXPECT_FALSE(slow->slowOnHit);

  crate->transform().setPosition({7, 2});  // the crate moved since the scene started
  // Neither part reaches 6, but together they make about 6.08, so it is the length of the velocity
  // that counts.
  tnt->OnCollisionEnter2D(Hit({4.3f, -4.3f}));
  EXPECT_FALSE(crate->activeSelf());
  EXPECT_TRUE(effect->playing);
  // The explosion no longer follows the crate, so it has to be brought to the crate's present
  // place when it goes off. Left alone it would burst at (4, 0).
  EXPECT_EQ(effect->transform().position(), Vec3(7, 2, 0));
  EXPECT_TRUE(slow->slowOnHit);
  EXPECT_EQ(slow->countSlowOnHit, 1);

  // Once: a second blow, or a second call, sets nothing off again.
  tnt->playEffect();
  tnt->OnCollisionEnter2D(Hit({20, 0}));
  EXPECT_EQ(slow->countSlowOnHit, 1);
  e.RunFrame();
  // The crate only asks for slow motion; the manager applies it to the clock, which takes the
  // frame above.
  EXPECT_LT(Time::timeScale(), 1.0f) << "the game is in slow motion";
}

TEST_F(CrateTest, ABallFallingOnItSetsItOffAndOneLaidOnItDoesNot) {
  GameObject* floor = GameObject::Create("floor");
  floor->transform().setPosition({4, -1});
  floor->AddComponent<BoxCollider2D>()->setSize({20, 1});
  auto ball = [&](float x, float height) {
    GameObject* b = GameObject::Create("ball");
    b->transform().setPosition({x, height});
    b->AddComponent<Rigidbody2D>();
    b->AddComponent<CircleCollider2D>()->setRadius(0.25f);
    return b;
  };
  // Its lowest point is at 0.51, a hair above the crate's top at 0.5, so it lands far too slowly
  // to set anything off. The two balls are 0.6 apart and each is 0.25 in radius, so the second
  // falls past without touching it.
  ball(3.7f, 0.76f);  // laid on the crate's top
  e.RunFrames(120);
  EXPECT_TRUE(crate->activeSelf());
  ball(4.3f, 6.0f);  // falls about 5 units: hits at about 10 a second
  // The fall takes a little over a second, about 62 frames, so 120 leaves room to spare.
  e.RunUntil([&] { return !crate->activeSelf(); }, 120);
  EXPECT_FALSE(crate->activeSelf());
  EXPECT_TRUE(effect->playing);
}
