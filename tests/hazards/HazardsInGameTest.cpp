// The hazards and the map preview in the whole game scene, as the app builds it: each map brings
// its own hazards, the view button shows the whole map and gives the launch back, and a reset
// clears the arrows a launch let fly.
#include <gtest/gtest.h>

#include "hazards/ArrowManager.h"
#include "hazards/CameraEffectBeforeGame.h"
#include "hazards/MeteorScript.h"
#include "hazards/TNTScript.h"
#include "integration/GameScene.h"
#include "launch/BadLogic.h"
#include "platform/render/Camera.h"

using namespace engine;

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
  EXPECT_LE(launcher->count, 1) << "emptied by the reset (a shot may follow in the frame after)";
}
