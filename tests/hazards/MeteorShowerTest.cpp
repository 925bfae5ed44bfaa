// The meteor dropper on a small launch scene: rocks fall only while a game runs, one every
// secondsDrop, at most `number` per attempt, each exploding where it lands; a reset of the launch
// replaces them.
#include <gtest/gtest.h>

#include <vector>

#include "hazards/EffectTNT.h"
#include "hazards/HazardDice.h"
#include "hazards/MeteoChil.h"
#include "hazards/MeteorScript.h"
#include "launch/LaunchScene.h"
#include "platform/core/Random.h"

using namespace engine;

namespace {

struct MeteorShowerTest : ::testing::Test {
  launchtest::LaunchScene scene;
  game::MeteorScript* dropper = nullptr;
  std::vector<Vec2> points{{-6, 9}, {6, 9}, {12, 9}};

  void SetUp() override {
    Random::InitState(7);
    game::HazardDice::BeginVisit();  // as the map does when the scene opens
    scene.e.RegisterTemplate("Rock", [](GameObject& root) {
      root.transform().setPosition({0, 50});
      root.AddComponent<Rigidbody2D>();
      root.AddComponent<CircleCollider2D>()->setRadius(0.4f);
      auto* rock = root.AddComponent<game::MeteoChil>();
      GameObject* blast = GameObject::Create("EffectTNT", &root);
      auto* effect = blast->AddComponent<game::EffectTNT>();
      auto* circle = blast->AddComponent<CircleCollider2D>();
      circle->setRadius(0.3f);
      circle->setEnabled(false);
      effect->circleCollider = circle;
      effect->maxRadius = 2;
      rock->tnt = effect;
    });
    GameObject* go = GameObject::Create("MeteorScript");
    dropper = go->AddComponent<game::MeteorScript>();
    dropper->meteo = "Rock";
    dropper->number = 3;
    dropper->secondsDrop = 2;
    for (Vec2 p : points) {
      GameObject* point = GameObject::Create("pointSpawn", go);
      point->transform().setPosition(Vec3(p));
      dropper->pointSpawn.push_back(point);
    }
    scene.e.RunFrame();
  }

  // Rocks that have been let go (falling, or already exploded and gone).
  int Dropped() const {
    int n = 0;
    for (const auto& rock : dropper->metes) n += !rock || rock->activeSelf();
    return n;
  }
  std::vector<GameObject*> Rocks() const {
    std::vector<GameObject*> out;
    for (const auto& rock : dropper->metes) out.push_back(rock.get());
    return out;
  }
};

}  // namespace

TEST_F(MeteorShowerTest, NoRockFallsAndTheTimerStandsStillWhileNoGameRuns) {
  EXPECT_EQ(game::MeteorScript::Instance.get(), dropper);
  ASSERT_EQ(dropper->metes.size(), 3u);
  for (GameObject* rock : Rocks()) {
    ASSERT_NE(rock, nullptr);
    EXPECT_FALSE(rock->activeSelf()) << "prepared, waiting";
  }
  scene.e.RunFrames(600);
  EXPECT_EQ(Dropped(), 0);
  EXPECT_EQ(dropper->timer, 0.0f);
}

TEST_F(MeteorShowerTest, ThreeRocksFallTwoSecondsApartFromSpawnPointsAndExplodeWhereTheyLand) {
  std::vector<GameObject*> rocks = Rocks();
  scene.Launch(1);
  // A long first game: without its dummy nothing ends it.
  Object::Destroy(&scene.dummy()->gameObject());
  const double start = Time::time();
  std::vector<double> dropTimes;
  std::vector<Ref<GameObject>> refs(rocks.begin(), rocks.end());
  std::vector<bool> seen(rocks.size(), false);
  for (int frame = 0; frame < 60 * 12; ++frame) {
    scene.e.RunFrame();
    for (size_t i = 0; i < refs.size(); ++i) {
      if (seen[i] || !refs[i] || !refs[i]->activeSelf()) continue;
      seen[i] = true;
      dropTimes.push_back(Time::time() - start);
      // Let go on this frame: no physics step has moved it yet.
      const Vec2 at = refs[i]->transform().position().xy();
      EXPECT_TRUE(at == points[0] || at == points[1] || at == points[2]) << at.x << ", " << at.y;
    }
  }
  ASSERT_EQ(dropTimes.size(), 3u) << "no more than `number` per attempt";
  // Each on the first frame by which 2 s have passed since the previous drop (or the launch).
  for (size_t i = 0; i < 3; ++i) {
    const double interval = dropTimes[i] - (i == 0 ? 0.0 : dropTimes[i - 1]);
    EXPECT_GE(interval, 2.0 - 1e-4) << "drop " << i;
    EXPECT_LE(interval, 2.0 + 1.0 / 60 + 1e-4) << "drop " << i;
  }
  EXPECT_EQ(seen, std::vector<bool>(3, true)) << "taken in slot order";
  for (const auto& rock : refs) EXPECT_FALSE(rock) << "each rock is destroyed when it lands";
  auto blasts = FindObjectsOfType<game::EffectTNT>();
  for (game::EffectTNT* blast : blasts) EXPECT_EQ(blast->gameObject().parent(), nullptr);
  EXPECT_FALSE(blasts.empty()) << "explosions outlive their rocks for a while";
}

// A reset starts the shower over: fresh rocks that wait for the next launch, the first drop a
// whole interval after it, from the same points as in the game before.
TEST_F(MeteorShowerTest, AResetReplacesTheRocksAndTheNextShowerWaitsForTheLaunchAndRepeatsTheLast) {
  auto dropPoints = [&] {
    std::vector<Vec2> out;
    std::vector<Ref<GameObject>> refs;
    for (GameObject* rock : Rocks()) refs.push_back(rock);
    std::vector<bool> seen(refs.size(), false);
    const double start = Time::time();
    double first = -1;
    while (out.size() < 2 && Time::time() - start < 10) {
      scene.e.RunFrame();
      for (size_t i = 0; i < refs.size(); ++i) {
        if (seen[i] || !refs[i] || !refs[i]->activeSelf()) continue;
        seen[i] = true;
        out.push_back(refs[i]->transform().position().xy());
        if (first < 0) first = Time::time() - start;
      }
    }
    EXPECT_NEAR(first, 2.0, 1.5 / 60) << "the first drop comes a whole interval after the launch";
    return out;
  };
  scene.Launch(1);
  const std::vector<Vec2> firstGame = dropPoints();
  scene.e.RunFrames(30);  // half a second towards the next drop
  std::vector<Ref<GameObject>> before;
  for (GameObject* rock : Rocks()) before.push_back(rock);
  ASSERT_GT(dropper->timer, 0.4f);

  scene.control->click_Reset();
  EXPECT_EQ(dropper->timer, 0.0f);
  scene.e.RunFrame();
  for (const auto& rock : before) EXPECT_FALSE(rock) << "the old rocks are gone, fallen or not";
  ASSERT_EQ(dropper->metes.size(), 3u);
  for (GameObject* rock : Rocks()) {
    ASSERT_NE(rock, nullptr);
    EXPECT_FALSE(rock->activeSelf());
  }
  // Nothing falls on the waiting dummy, however long it waits.
  scene.e.RunFrames(300);
  EXPECT_EQ(Dropped(), 0);
  EXPECT_EQ(dropper->timer, 0.0f);
  engine::Random::InitState(99);  // whatever else drew meanwhile
  scene.Launch(1);
  EXPECT_EQ(dropPoints(), firstGame);
}
