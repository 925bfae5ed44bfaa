// The arrow launcher on a small launch scene: a hundred arrows at most per attempt, at whole
// heights from -50 to 29 at the launcher's x; arrows fly through the dummy, stick into platforms
// and are cleared by a reset.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/HazardTemplates.h"
#include "hazards/ArrowManager.h"
#include "hazards/ArrowScript.h"
#include "launch/LaunchScene.h"
#include "platform/core/Random.h"

using namespace engine;

namespace {

// Puts an arrow launcher into a launch scene and follows its arrows from firing through flight and
// impact to removal. A test either launches the dummy and lets the launcher fire by itself, or
// calls FireOne for a single arrow at a known height without a launch. Both ways meet in the
// launcher's count and its arrows slots, which fill from zero upwards, so the newest arrow is at
// count - 1.
struct ArrowTrapTest : ::testing::Test {
  launchtest::LaunchScene scene;
  game::ArrowManager* launcher = nullptr;

  void SetUp() override {
    // A fixed seed makes the drawn heights the same on every run.
    Random::InitState(11);
    game::HazardTemplates::Register(scene.e);
    GameObject* go = GameObject::Create("ArrowManager");
    go->transform().setPosition({-30, 12, 0});
    launcher = go->AddComponent<game::ArrowManager>();
    launcher->go_Arrow = game::HazardTemplates::kArrowRight;
    // One frame passes before a test body starts, so the first test can read posStart and the
    // hundred slots at once.
    scene.e.RunFrame();
  }
  GameObject* Wall(Vec2 at, Vec2 size, const char* tag = "PLATFORM") {
    GameObject* wall = GameObject::Create("wall");
    wall->setTag(tag);
    wall->transform().setPosition(Vec3(at));
    wall->AddComponent<BoxCollider2D>()->setSize(size);
    return wall;
  }
  // Overrides the height the shot was given: after the first shot count is 1, so slot 0 is the
  // arrow that moves to y.
  GameObject* FireOne(float y) {
    launcher->ShotArrow();
    GameObject* arrow = launcher->arrows[static_cast<size_t>(launcher->count - 1)].get();
    arrow->transform().setPosition({-30, y, 0});
    return arrow;
  }
};

}  // namespace

TEST_F(ArrowTrapTest, AHundredArrowsPerAttemptAQuarterSecondApartAtWholeHeightsInRange) {
  EXPECT_EQ(launcher->posStart, Vec3(-30, 12, 0));
  ASSERT_EQ(launcher->arrows.size(), 100u);
  scene.e.RunFrames(60);
  EXPECT_EQ(launcher->count, 0) << "nothing fires before the launch";

  scene.Launch(1);
  // A long attempt: the dummy is taken away so its end-of-motion watch never ends the game.
  Object::Destroy(&scene.dummy()->gameObject());
  std::set<int> heights;
  std::vector<double> shotAt;
  int seen = 0;
  // A hundred shots a quarter second apart take about 25 seconds; 2400 frames allow 40, and the
  // loop runs on after the hundredth.
  for (int frame = 0; frame < 60 * 40 && seen < 101; ++frame) {
    scene.e.RunFrame();
    while (seen < launcher->count) {
      GameObject* arrow = launcher->arrows[static_cast<size_t>(seen++)].get();
      ASSERT_NE(arrow, nullptr);
      // Fired in this frame's update: still where it was put.
      const Vec3 at = arrow->transform().position();
      EXPECT_EQ(at.x, -30.0f);
      EXPECT_EQ(at.z, 0.0f);
      EXPECT_EQ(at.y, std::floor(at.y)) << "a whole-number height";
      EXPECT_GE(at.y, -50.0f);
      EXPECT_LE(at.y, 29.0f);
      heights.insert(static_cast<int>(at.y));
      shotAt.push_back(Time::time());
    }
  }
  EXPECT_EQ(launcher->count, 100);
  EXPECT_EQ(shotAt.size(), 100u);
  // Shots fall on whole frames, so a gap may be off by one and a half frames: 0.225 to 0.275
  // seconds passes.
  for (size_t i = 1; i < shotAt.size(); ++i) EXPECT_NEAR(shotAt[i] - shotAt[i - 1], 0.25, 1.5 / 60);
  // The range holds eighty whole heights and a hundred draws repeat some, so only a wide spread is
  // asked for.
  EXPECT_GT(heights.size(), 40u) << "heights drawn across the range";
  EXPECT_TRUE(heights.count(-50) || heights.count(29) || heights.size() > 60);
  scene.e.RunFrames(120);
  EXPECT_EQ(launcher->count, 100) << "stopped after the hundredth";
}

TEST_F(ArrowTrapTest, AnArrowFliesThroughTheDummyButSticksTiltedIntoAPlatformAndMovesWithIt) {
  // A round body part in its way, struck below its middle, as a flying dummy would be.
  GameObject* dummyish = GameObject::Create("dummy part");
  // With radius 0.5 the part starts out spanning y 19.9 to 20.9, so an arrow at 20 meets it 0.4
  // below its centre.
  dummyish->transform().setPosition({-26, 20.4f});
  auto* partBody = dummyish->AddComponent<Rigidbody2D>();
  dummyish->AddComponent<CircleCollider2D>()->setRadius(0.5f);
  GameObject* wall = Wall({-20, 20}, {1, 6});
  auto* wallBody = wall->AddComponent<Rigidbody2D>();
  // Kinematic, so the arrow's hit cannot push the wall and it moves only by the velocity set
  // below.
  wallBody->setKinematic(true);

  GameObject* arrow = FireOne(20);
  auto* script = arrow->GetComponent<game::ArrowScript>();
  auto* body = arrow->GetComponent<Rigidbody2D>();
  scene.e.RunFrames(2);
  const float speed = body->velocity().magnitude();
  EXPECT_NEAR(speed, script->moveSpeed * 0.02f, 1e-3f);
  EXPECT_NEAR(script->direction.x, 1.0f, 1e-6f);

  scene.e.RunUntil([&] { return partBody->velocity().x > 1; }, 120);
  ASSERT_GT(partBody->velocity().x, 1.0f) << "it struck the part";
  auto* arrowBox = arrow->GetComponent<BoxCollider2D>();
  auto* partCircle = dummyish->GetComponent<CircleCollider2D>();
  // Speed is compared only once the two have parted, as contact may disturb it.
  scene.e.RunUntil([&] { return !arrowBox->IsTouching(*partCircle); }, 120);
  scene.e.RunFrames(2);
  ASSERT_TRUE(script->enabled()) << "the dummy does not stop it";
  EXPECT_EQ(arrow->parent(), nullptr);
  EXPECT_NEAR(body->velocity().x, speed, 1e-3f) << "on its way at its own speed";
  EXPECT_NEAR(body->velocity().y, 0, 1e-3f);

  scene.e.RunUntil([&] { return !script->enabled(); }, 120);
  scene.e.RunFrame();
  EXPECT_FALSE(script->enabled());
  EXPECT_EQ(arrow->GetComponent<Rigidbody2D>(), nullptr) << "its body is removed";
  EXPECT_EQ(arrow->parent(), wall);
  EXPECT_FLOAT_EQ(arrow->transform().rotation(), 10.0f);
  const Vec2 stuck = arrow->transform().position().xy();
  // The wall's far face is at -19.5, so the arrow has not passed through.
  EXPECT_LT(stuck.x, -19.0f);
  wallBody->setVelocity({0, 2});
  scene.e.RunFrames(30);
  EXPECT_NEAR(arrow->transform().position().y - stuck.y, wall->transform().position().y - 20, 1e-3f);
  // Half a second at 2 units per second lifts the wall about 1; without this check, two things
  // standing still would pass the line above.
  EXPECT_GT(arrow->transform().position().y, stuck.y + 0.5f);
}

TEST_F(ArrowTrapTest, AResetDestroysEveryArrowStuckOrFlyingAndTheNextGameStartsFromZero) {
  Wall({-24, -10}, {1, 80});
  scene.Launch(1);
  scene.e.RunUntil([&] { return launcher->count == 12; }, 400);
  // Ten frames are fewer than the fifteen between shots, so count stays at 12.
  scene.e.RunFrames(10);
  std::vector<Ref<GameObject>> fired;
  int stuck = 0;
  for (int i = 0; i < launcher->count; ++i) {
    fired.push_back(launcher->arrows[static_cast<size_t>(i)]);
    // A stuck arrow is a child of what it hit, while a flying one has no parent.
    stuck += fired.back()->parent() != nullptr;
  }
  EXPECT_GT(stuck, 0);
  EXPECT_LT(stuck, launcher->count) << "arrows above the wall fly on";

  scene.control->click_Reset();
  EXPECT_EQ(launcher->count, 0);
  EXPECT_EQ(launcher->timer, 0.0f);
  scene.e.RunFrame();
  // The references were copied before the reset, so they tell whether the arrows themselves are
  // gone, not just their slots.
  for (const auto& arrow : fired) EXPECT_FALSE(arrow);
  // The reset ended the game: nothing fires at the waiting dummy; the next launch fires again
  // from the first slot.
  scene.e.RunFrames(60);
  EXPECT_EQ(launcher->count, 0);
  scene.Launch(1);
  scene.e.RunUntil([&] { return launcher->count == 1; }, 30);
  EXPECT_EQ(launcher->count, 1);
  EXPECT_TRUE(launcher->arrows[0]);
}
