// Whole games of the scene "Main", played through its widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>

#include "content/AutoPlayer.h"
#include "content/GameContent.h"
#include "content/VehiclePicker.h"
#include "integration/GameScene.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "launch/CollisionControl.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreManager.h"

namespace {

using integration::GameScene;

// Plays games in a freshly built GameScene and checks what they leave behind. Some tests hand the
// game to an AutoPlayer with a pose and a launch power and read its AutoplayResult; others tap
// widgets and queue keys, which take effect when the engine runs its next frames. The dummy is
// replaced on a reset, so tests fetch it again from the scene afterwards. Runs are compared as
// text, and the real time a run took is cut out of the JSON first because it differs between equal
// games.
std::string WithoutWallTime(const std::string& json) {
  return std::regex_replace(json, std::regex("\"wallSeconds\": [0-9.]+"), "");
}

// Indices into the game content's maps and poses, both counted from zero.
struct Case {
  int map, pose;
};

// Adds no set-up of its own: the scene must be built inside the test, since it needs the map from
// the parameter.
class FullPowerGame : public testing::TestWithParam<Case> {};

TEST_P(FullPowerGame, EndsAndScores) {
  GameScene scene(GetParam().map);
  game::AutoPlayer player(*scene.engine, GetParam().pose, 1.0f, 7);
  game::AutoplayResult r;
  ASSERT_TRUE(player.PlayGame(r));
  EXPECT_TRUE(r.scored);
  EXPECT_EQ(r.ratio, 1.0f);
  EXPECT_GT(r.damage, 0);
  // The total starts from the damage, and the other score lines may add to it but must not lower
  // it.
  EXPECT_GE(r.total, r.damage);
  // A hundred points make one coin, so a total of 2500 earns 25.
  EXPECT_EQ(r.coinsEarned, r.total / 100);
  EXPECT_EQ(r.lines[0], std::to_string(r.coinsEarned));  // the coins line comes first
  EXPECT_EQ(r.lines[1], std::to_string(r.damage));
  EXPECT_NE(r.lines[2].find(" SECONDS)"), std::string::npos);
  EXPECT_EQ(r.lines[5], "0 (0 TIMES)");  // no vehicle on foot
  // The preference store is new with the scene, so this first scored game has to set the best
  // score.
  EXPECT_EQ(r.bestScore, r.total);
  // Again was tapped: a fresh dummy waits in the same pose.
  EXPECT_FALSE(game::BadLogic::pause);
  ASSERT_TRUE(scene.dummy());
  EXPECT_EQ(scene.control().currentIndexPose, GetParam().pose);
  EXPECT_TRUE(scene.Widget("btnPlay").activeInHierarchy());
}

// Pairs each map with each pose: two maps and three poses would give (0,0), (0,1), (0,2), (1,0),
// (1,1), (1,2). googletest calls this while registering tests, before a GameScene exists, so both
// counts must be readable without a running engine. Content added later is covered without a
// change here.
std::vector<Case> EveryMapAndPose() {
  std::vector<Case> cases;
  for (int m = 0; m < game::GameContent::mapCount(); ++m)
    for (int p = 0; p < game::GameContent::poseCount(); ++p) cases.push_back({m, p});
  return cases;
}
INSTANTIATE_TEST_SUITE_P(EveryMapAndPose, FullPowerGame, testing::ValuesIn(EveryMapAndPose()),
                         [](const auto& info) {
                           // googletest accepts letters, digits and underscores in these names and
                           // needs them unique; map 3 with pose 1 becomes map3_pose1.
                           return "map" + std::to_string(info.param.map) + "_pose" + std::to_string(info.param.pose);
                         });

TEST(MainScene, FirstMapAtFullPowerBreaksBonesAndEarnsTensOfCoins) {
  GameScene scene(0);
  game::AutoPlayer player(*scene.engine, 0, 1.0f, 1);
  game::AutoplayResult r;
  ASSERT_TRUE(player.PlayGame(r));
  EXPECT_GE(r.bones, 2);
  // The lower bound matches the coin check below, as 1000 points are 10 coins; the upper bound of
  // 10000 holds the payout at 100 coins.
  EXPECT_GE(r.total, 1000);
  EXPECT_LE(r.total, 10000);
  EXPECT_GE(r.coinsEarned, 10);
}

TEST(MainScene, AStandingDummyTopplingOverScoresNothingAndIsReset) {
  GameScene scene(0);
  game::PlayerMovement* first = scene.dummy();
  game::AutoPlayer player(*scene.engine, 0, 0.0f, 1);
  game::AutoplayResult r;
  // PlayGame also returns true for a game that ends without a score, so the scored flag has to be
  // checked separately.
  ASSERT_TRUE(player.PlayGame(r));
  EXPECT_FALSE(r.scored);
  EXPECT_EQ(r.ratio, 0.0f);
  EXPECT_EQ(r.total, 0);
  // The old pointer serves as an identity to compare with and is not dereferenced after the game.
  EXPECT_NE(scene.dummy(), first);  // a fresh dummy for another try
  EXPECT_EQ(game::ScoreManager::Instance->txtScore->text(), "0");
}

TEST(MainScene, ThePoseArrowsCycleThePosesBothWays) {
  GameScene scene(1);
  const int poses = game::GameContent::poseCount();
  const auto& data = game::GameContent::Data();
  // Runs one step past the last pose to cover the wrap: with four poses the expected indices are
  // 1, 2, 3, 0.
  for (int i = 1; i <= poses; ++i) {
    ASSERT_TRUE(scene.Tap("PanelUIGPL/btnNextPose"));
    scene.engine->RunFrame();  // the label shows the new name on the next frame
    const int expected = i % poses;
    EXPECT_EQ(scene.control().currentIndexPose, expected);
    ASSERT_TRUE(scene.dummy());
    EXPECT_EQ(scene.dummy()->gameObject().name(), "Dummy " + data.poses[expected].name);
    EXPECT_EQ(scene.Widget("PanelUIGPL/txtPose").GetComponent<engine::Text>()->text(), data.poses[expected].label);
    // Only the marker of the chosen pose is out.
    for (int p = 0; p < poses; ++p)
      EXPECT_EQ(scene.control().POSE[p].directionAddForce->gameObject().activeSelf(), p == expected);
  }
  // The loop has ended on pose 0, which makes this single step back a wrap as well.
  ASSERT_TRUE(scene.Tap("PanelUIGPL/btnPrevPose"));
  EXPECT_EQ(scene.control().currentIndexPose, poses - 1);  // from the first back to the last
}

// Waiting at its marker, the dummy of every pose touches the ground with its lowest part:
// neither floating above the roof nor sunk into it.
TEST(MainScene, EveryPoseWaitsWithItsLowestPartOnTheGround) {
  GameScene scene(0);
  const auto& data = game::GameContent::Data();
  const game::MapDef& map = data.maps[0];
  for (size_t i = 0; i < data.poses.size(); ++i) {
    SCOPED_TRACE(data.poses[i].name);
    // A new scene already waits in pose 0, so the first round must not tap the arrow.
    if (i > 0) {
      ASSERT_TRUE(scene.Tap("PanelUIGPL/btnNextPose"));
    }
    scene.engine->RunFrames(2);
    ASSERT_TRUE(scene.dummy());
    // The marker gives the height of the hip, so the ground lies standHeight below it: a hip at 5
    // with a standHeight of 1 puts the ground at 4.
    const engine::Vec2 hip = map.MarkerFor(data.poses[i].name).start;
    const float ground = hip.y - data.poses[i].standHeight;
    // Stays this large if the scan meets no collider, which then fails the upper bound below.
    float lowest = 1e9f;
    // Probes each collider in columns 0.01 apart, up to 1.5 either side of the hip, climbing from
    // 0.3 below the ground in steps of 0.005. The climb stops at the lowest point found so far, so
    // later columns and parts can only lower the result.
    for (engine::Collider2D* part : scene.dummy()->gameObject().GetComponentsInChildren<engine::Collider2D>())
      for (float x = hip.x - 1.5f; x <= hip.x + 1.5f; x += 0.01f)
        for (float y = ground - 0.3f; y < std::min(lowest, ground + 0.5f); y += 0.005f)
          if (part->OverlapPoint({x, y})) {
            lowest = std::min(lowest, y);
            // The climb goes upwards, so the first hit is the lowest point of this column.
            break;
          }
    EXPECT_GE(lowest, ground - 0.01f) << "a part sunk into the roof";
    EXPECT_LE(lowest, ground + 0.06f) << "floating over the roof";  // the diver is up on its toe
  }
}

TEST(MainScene, RResetsALaunchedDummyInTheSamePose) {
  GameScene scene(0);
  ASSERT_TRUE(scene.Tap("PanelUIGPL/btnNextPose"));
  // Pressed and not yet released: the button is held for 40 frames, about two thirds of a second
  // at 60 frames a second, and letting go launches the dummy.
  engine::QueuePointerDownOn(scene.Widget("btnPlay"));
  scene.engine->RunFrames(40);
  EXPECT_GT(scene.control().progressBar->fillAmount(), 0.5f);  // the bar rises while held
  engine::QueuePointerUpOn(scene.Widget("btnPlay"));
  scene.engine->RunFrames(60);
  game::PlayerMovement* launched = scene.dummy();
  ASSERT_TRUE(launched);
  EXPECT_TRUE(game::BadLogic::playing);
  EXPECT_TRUE(launched->jump);
  EXPECT_FALSE(scene.Widget("btnPlay").activeSelf());
  EXPECT_TRUE(scene.Widget("btnReset").activeSelf());

  // Press and release are queued with a frame between them, so that a frame runs with the key
  // down.
  scene.engine->input().QueueKey(engine::KeyCode::R, true);
  scene.engine->RunFrame();
  scene.engine->input().QueueKey(engine::KeyCode::R, false);
  scene.engine->RunFrames(2);
  ASSERT_TRUE(scene.dummy());
  EXPECT_NE(scene.dummy(), launched);
  // The one tap on the next arrow chose pose 1, and the reset must not fall back to pose 0.
  EXPECT_EQ(scene.control().currentIndexPose, 1);
  EXPECT_FALSE(scene.dummy()->jump);
  EXPECT_TRUE(scene.dummy()->rg2d->isKinematic());  // waiting at its marker again
  EXPECT_TRUE(scene.Widget("btnPlay").activeSelf());
  EXPECT_FALSE(scene.Widget("btnReset").activeSelf());
  EXPECT_EQ(scene.control().progressBar->fillAmount(), 0.0f);
}

TEST(MainScene, RDuringTheMapViewBringsTheCameraBackToTheWaitingDummy) {
  GameScene scene(2);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(camera);
  // Taken before zooming out, as the size the camera has to return to.
  const float size = camera->orthographicSize;
  ASSERT_TRUE(scene.Tap("btnZoomOut"));
  ASSERT_TRUE(scene.engine->RunUntil([&] { return scene.Widget("btnDone").activeSelf(); }, 120));
  ASSERT_GT(camera->orthographicSize, size * 1.5f);  // the whole map is in view

  // R is pressed while the Done button is showing, so the view is left without tapping Done.
  scene.engine->input().QueueKey(engine::KeyCode::R, true);
  scene.engine->RunFrame();
  scene.engine->input().QueueKey(engine::KeyCode::R, false);
  scene.engine->RunFrames(30);
  EXPECT_NEAR(camera->orthographicSize, size, 0.01f);
  EXPECT_FALSE(scene.Widget("btnDone").activeSelf());
  EXPECT_TRUE(scene.Widget("btnZoomOut").activeSelf());
  EXPECT_TRUE(scene.Widget("btnPlay").activeSelf());
  EXPECT_TRUE(scene.Widget("PanelUIGPL").activeSelf());
  // And the view opens again as the first time.
  ASSERT_TRUE(scene.Tap("btnZoomOut"));
  // A second opening would stall here if the reset had left the view half open.
  EXPECT_TRUE(scene.engine->RunUntil([&] { return scene.Widget("btnDone").activeSelf(); }, 120));
}

TEST(MainScene, TheDummyIsACrashTestDummyOfJointedParts) {
  GameScene scene(0);
  game::PlayerMovement* dummy = scene.dummy();
  ASSERT_TRUE(dummy);
  EXPECT_GE(dummy->rg2dchils.size(), 12u);
  // The two lists go together, with one collision control for each body.
  EXPECT_EQ(dummy->collisionControl.size(), dummy->rg2dchils.size());
  EXPECT_EQ(dummy->rg2d.get(), dummy->GetComponent<engine::Rigidbody2D>());
  for (const char* name : {"head", "spine", "spine (1)", "spine (2)"})
    EXPECT_TRUE(dummy->gameObject().FindChild(name)) << name;
  // The name spine occurs again below the head, so a path is needed to tell the parts apart.
  EXPECT_TRUE(dummy->gameObject().FindChild("head/spine"));
  float lowest = 1e9f, highest = -1e9f;
  for (const auto& part : dummy->collisionControl) {
    ASSERT_TRUE(part);
    EXPECT_GT(part->maxForce, 200.0f);
    // The pair is a lower and an upper angle and must keep that order.
    EXPECT_LT(part->angleNormal[0], part->angleNormal[1]);
    ASSERT_TRUE(part->sprStatus);
    ASSERT_TRUE(part->sprHit);
    // The two overlays start hidden in different ways: the hit sprite is disabled, while the
    // status sprite has zero alpha.
    EXPECT_FALSE(part->sprHit->enabled());
    EXPECT_EQ(part->sprStatus->color().a, 0.0f);
    const float y = part->transform().position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  // The heights are those of the parts' positions, not their outer edges, so 0.4 is added for the
  // ends. Positions spread over 1.2 to 2.0 units pass.
  EXPECT_NEAR(highest - lowest + 0.4f, 2.0f, 0.4f);  // about two units tall
}

TEST(MainScene, EqualRunsPrintEqualLines) {
  std::string lines[2];
  for (std::string& line : lines) {
    // Built anew in each round, so the second run starts from the same random seed and empty
    // preferences as the first.
    GameScene scene(2);
    game::AutoPlayer player(*scene.engine, 3, 0.6f, 99);
    game::AutoplayResult r;
    ASSERT_TRUE(player.PlayGame(r));
    EXPECT_NEAR(r.ratio, 0.6f, 0.01f);
    line = WithoutWallTime(r.ToJson());
  }
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_NE(lines[0].find("\"vehicle\": null"), std::string::npos);
}

// Again starts a fair game: with the same inputs every game of a visit plays out as the first,
// whatever the first game left behind: the arrows of map 1, the scrapyard's pile of loose boxes
// (map 14) knocked about and put back, a pose picked before the first launch, a ride.
TEST(MainScene, AgainRepeatsTheFirstGameExactly) {
  // Hides the outer Case within this test and adds a vehicle, with nullptr for a game on foot.
  struct Case {
    int map, pose;
    const char* vehicle;
  };
  for (const Case& c : {Case{0, 0, nullptr}, Case{1, 1, nullptr}, Case{14, 1, nullptr}, Case{7, 2, nullptr},
                        Case{14, 0, "JEEP BOMBS"}}) {
    SCOPED_TRACE("map " + std::to_string(c.map) + " pose " + std::to_string(c.pose) + " " +
                 (c.vehicle ? c.vehicle : "on foot"));
    GameScene scene(c.map);
    game::AutoPlayer player(*scene.engine, c.pose, 1.0f, 1);
    if (c.vehicle) {
      game::CoinManager::coin = 6000;
      std::string why;
      ASSERT_TRUE(game::VehiclePicker::Pick(*scene.engine, c.vehicle, why)) << why;
      player.vehicle = c.vehicle;
      player.ejectAt = 1.5f;
    }
    // Plays one game in the scene shared by the rounds and joins its results into a single string,
    // so a difference in one value shows up as a mismatch.
    auto play = [&] {
      game::AutoplayResult r;
      EXPECT_TRUE(player.PlayGame(r));
      EXPECT_TRUE(r.scored);
      char turns[32];
      // Turns are compared to two decimals, so 1.234 and 1.231 count as equal.
      std::snprintf(turns, sizeof turns, "%.2f", r.turns);
      std::string key;
      for (const std::string& line : r.lines) key += line + "|";
      return key + std::to_string(r.damage) + "|" + std::to_string(r.total) + "|" + std::to_string(r.airTime) +
             "|" + std::to_string(r.bones) + "|" + std::to_string(r.flips) + "|" + turns + "|" +
             std::to_string(r.vehicleBreaks);
    };
    const std::string first = play();
    // Later games are held against the first rather than the one before, so a slow drift is caught
    // too.
    for (int g = 2; g <= 3; ++g) EXPECT_EQ(play(), first) << "game " << g;
  }
}

// Autoplay counts its waits on the game's clock: at any frame rate every game reaches its scored
// end, the second one too.
TEST(MainScene, AutoplayPlaysEveryGameToItsEndAtAnyFrameRate) {
  // Frame lengths run from about 33 ms down to about 4 ms, so a wait counted in frames would
  // differ eightfold between the ends.
  for (double fps : {30.0, 144.0, 240.0}) {
    SCOPED_TRACE(std::to_string(fps) + " frames a second");
    GameScene scene(0, fps);
    game::AutoPlayer player(*scene.engine, 0, 1.0f, 1);
    for (int g = 0; g < 2; ++g) {
      game::AutoplayResult r;
      ASSERT_TRUE(player.PlayGame(r));
      EXPECT_TRUE(r.scored);
      // Measured on the game's clock, so the limit does not depend on the speed of the machine.
      EXPECT_LT(r.gameSeconds, 60);
    }
  }
}

}  // namespace
