// The hazards and the map preview in the whole game scene, as the app builds it: each map brings
// its own hazards, the view button shows the whole map and gives the launch back, and a reset
// puts the hazards back to their start.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/AutoPlayer.h"
#include "hazards/ArrowManager.h"
#include "hazards/CameraEffectBeforeGame.h"
#include "hazards/MeteorScript.h"
#include "hazards/TNTScript.h"
#include "integration/GameScene.h"
#include "launch/BadLogic.h"
#include "platform/core/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {
// Where the crates still standing are, in a fixed order.
std::vector<Vec2> StandingCrates() {
  std::vector<Vec2> at;
  for (game::TNTScript* crate : FindObjectsOfType<game::TNTScript>())
    if (crate->gameObject().activeInHierarchy()) at.push_back(crate->transform().position().xy());
  std::sort(at.begin(), at.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return at;
}
}  // namespace

TEST(HazardsInGame, EachMapBringsItsOwnHazards) {
  struct Case {
    int map;
    size_t crates;
    bool meteors, arrows;
  };
  for (const Case& c : {Case{0, 0, false, false}, Case{1, 0, false, true}, Case{2, 4, true, false}}) {
    integration::GameScene scene(c.map);
    EXPECT_EQ(FindObjectsOfType<game::TNTScript>().size(), c.crates) << "map " << c.map;
    EXPECT_EQ(static_cast<bool>(game::MeteorScript::Instance), c.meteors) << "map " << c.map;
    EXPECT_EQ(static_cast<bool>(game::ArrowManager::Instance), c.arrows) << "map " << c.map;
  }
}

TEST(HazardsInGame, TheViewButtonShowsTheWholeMapAndDoneGivesTheLaunchBack) {
  integration::GameScene scene(1);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* preview = camera->GetComponent<game::CameraEffectBeforeGame>();
  ASSERT_NE(preview, nullptr);
  const Vec3 before = camera->transform().position();
  const float sizeBefore = camera->orthographicSize;
  ASSERT_TRUE(scene.Tap("btnZoomOut"));
  scene.engine->RunFrames(2);
  EXPECT_FALSE(scene.Widget("btnPlay").activeSelf());
  EXPECT_FALSE(scene.Widget("PanelUIGPL").activeSelf());
  EXPECT_GT(camera->orthographicSize, 2 * sizeBefore) << "far enough out to see the whole map";
  EXPECT_LE((camera->transform().position() - preview->posZoomOut).magnitude(), 0.5f);
  ASSERT_TRUE(scene.Tap("btnDone"));
  scene.engine->RunFrames(2);
  EXPECT_LE((camera->transform().position() - before).magnitude(), 0.5f);
  EXPECT_TRUE(scene.Widget("btnPlay").activeSelf());
  EXPECT_TRUE(scene.Widget("PanelUIGPL").activeSelf());
  EXPECT_TRUE(scene.Widget("btnZoomOut").activeSelf());
}

TEST(HazardsInGame, ALaunchLetsArrowsFlyAndAResetClearsThem) {
  integration::GameScene scene(1);
  game::ArrowManager* launcher = game::ArrowManager::Instance.get();
  ASSERT_NE(launcher, nullptr);
  engine::HoldWidget(*scene.engine, scene.Widget("btnPlay"), 0.5f);
  ASSERT_TRUE(game::BadLogic::playing);
  scene.engine->RunFrames(60);
  EXPECT_GE(launcher->count, 3);
  ASSERT_TRUE(scene.Tap("btnReset"));
  EXPECT_EQ(launcher->count, 0) << "emptied by the reset";
  scene.engine->RunFrames(120);
  EXPECT_EQ(launcher->count, 0) << "and quiet until the next launch";
}

// A reset in the middle of a game on the warehouse: the crates stand again where the map put
// them, the shower waits for the next launch with fresh rocks, and the view button is back; Again
// after a scored game offers the view too.
TEST(HazardsInGame, AResetPutsTheCratesBackAndTheShowerWaitsForTheNextLaunch) {
  integration::GameScene scene(2);
  const std::vector<Vec2> placed = StandingCrates();
  ASSERT_EQ(placed.size(), 4u);
  game::MeteorScript* shower = game::MeteorScript::Instance.get();
  ASSERT_NE(shower, nullptr);
  auto fallen = [&] {
    int n = 0;
    for (const auto& rock : shower->metes) n += !rock || rock->activeSelf();
    return n;
  };
  engine::HoldWidget(*scene.engine, scene.Widget("btnPlay"), 1.2f);
  EXPECT_FALSE(scene.Widget("btnZoomOut").activeSelf()) << "hidden from the first press";
  ASSERT_TRUE(scene.engine->RunUntil([&] { return StandingCrates().size() < 4 && fallen() > 0; }, 60 * 8))
      << "the dummy sets a crate off and rocks fall";

  ASSERT_TRUE(scene.Tap("btnReset"));
  scene.engine->RunFrame();
  EXPECT_FALSE(game::BadLogic::playing);
  EXPECT_EQ(StandingCrates(), placed) << "every crate back in its place, the exploded one too";
  EXPECT_EQ(fallen(), 0);
  scene.engine->RunFrames(60 * 5);
  EXPECT_EQ(fallen(), 0) << "no rock falls on the waiting dummy";
  EXPECT_EQ(shower->timer, 0.0f);
  EXPECT_EQ(StandingCrates(), placed) << "still standing, not settling";
  EXPECT_TRUE(scene.Widget("btnZoomOut").activeSelf());

  game::AutoPlayer player(*scene.engine, 0, 1.0f, 1);
  game::AutoplayResult r;
  ASSERT_TRUE(player.PlayGame(r));
  ASSERT_TRUE(r.scored);
  scene.engine->RunFrames(2);
  EXPECT_TRUE(scene.Widget("btnZoomOut").activeSelf()) << "Again offers the map view";
  EXPECT_EQ(StandingCrates(), placed);
}

// While the dummy waits on its marker, the keyboard's reset and a pose picked anew start the try
// over without starting a game: no rock falls, no arrow flies, the crates stand where the map put
// them and the view button stays.
TEST(HazardsInGame, AResetOrAPoseBeforeTheLaunchLeavesEveryHazardWaiting) {
  for (int map : {1, 2}) {
    for (bool byKey : {true, false}) {
      SCOPED_TRACE(testing::Message() << "map " << map << (byKey ? ", R" : ", next pose"));
      integration::GameScene scene(map);
      const std::vector<Vec2> placed = StandingCrates();
      scene.engine->RunFrames(30);
      if (byKey) {
        scene.engine->input().QueueKey(engine::KeyCode::R, true);
        scene.engine->RunFrame();
        scene.engine->input().QueueKey(engine::KeyCode::R, false);
      } else {
        ASSERT_TRUE(scene.Tap("PanelUIGPL/btnNextPose"));
      }
      scene.engine->RunFrames(60 * 5);
      EXPECT_FALSE(game::BadLogic::playing);
      if (game::ArrowManager* launcher = game::ArrowManager::Instance.get()) {
        EXPECT_EQ(launcher->count, 0);
      }
      if (game::MeteorScript* shower = game::MeteorScript::Instance.get()) {
        EXPECT_EQ(shower->timer, 0.0f);
        for (const auto& rock : shower->metes) EXPECT_TRUE(rock && !rock->activeSelf()) << "a rock fell";
      }
      const std::vector<Vec2> now = StandingCrates();
      ASSERT_EQ(now.size(), placed.size());
      for (size_t i = 0; i < now.size(); ++i) EXPECT_NEAR((now[i] - placed[i]).magnitude(), 0, 0.01f) << "crate " << i;
      EXPECT_TRUE(scene.Widget("btnZoomOut").activeSelf());
      EXPECT_TRUE(scene.Widget("btnPlay").activeSelf());
    }
  }
}

// The scrapyard's loose boxes and barrels knocked about in one game stand where the map put them
// for the next.
TEST(HazardsInGame, AResetPutsTheLoosePiecesBack) {
  integration::GameScene scene(14);
  auto pieces = [] {
    std::vector<std::pair<Vec2, float>> at;
    GameObject* map = GameObject::Find("Map 14");
    if (!map) return at;
    for (Rigidbody2D* body : map->GetComponentsInChildren<Rigidbody2D>())
      if (!body->isKinematic() && !body->GetComponent<game::TNTScript>())
        at.push_back({body->transform().position().xy(), body->transform().rotation()});
    return at;
  };
  scene.engine->RunFrames(120);  // settled as the map stands them
  const auto before = pieces();
  ASSERT_GE(before.size(), 2u);
  for (Rigidbody2D* body : GameObject::Find("Map 14")->GetComponentsInChildren<Rigidbody2D>())
    if (!body->isKinematic()) body->setVelocity({8, 6});
  scene.engine->RunFrames(60);
  ASSERT_NE(pieces(), before) << "knocked about";
  scene.control().click_Reset();
  scene.engine->RunFrames(120);
  const auto after = pieces();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_NEAR((after[i].first - before[i].first).magnitude(), 0, 0.05f) << "piece " << i;
    EXPECT_NEAR(after[i].second, before[i].second, 10) << "piece " << i;  // a pile settles a hair differently
  }
}
