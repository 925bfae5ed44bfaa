// The map preview on a small game scene: the chosen map is created at the origin and frames the
// overview; the view button glides the camera out to it, the done button back, hiding and
// restoring the launch controls. Also the backdrop's fitting and drift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/MapPreviewBuilder.h"
#include "hazards/BackgroundAutoScale.h"
#include "hazards/CameraEffectBeforeGame.h"
#include "hazards/MapConfigScript.h"
#include "hazards/MapManager.h"
#include "hazards/bgAutomove.h"
#include "launch/BadLogic.h"
#include "launch/PlayerControlManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/follow/CameraFollow.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"
#include "scoring/GUIManager.h"

using namespace engine;

namespace {

// Builds a whole small scene in its constructor, so a test starts with the map created, the
// buttons wired and one frame already run. The raw pointers are filled in by Build and belong to
// the scene's objects, so they are good only while the engine lives.
struct PreviewScene {
  Engine e;
  std::vector<std::string> log;
  Camera* camera = nullptr;
  CameraFollow* follow = nullptr;
  game::MapPreviewParts preview;
  game::PlayerControlManager* control = nullptr;
  GameObject* panel = nullptr;
  GameObject* btnPlay = nullptr;
  GameObject* btnReset = nullptr;

  // The map number is what the tests vary: 0 and 1 name the two registered maps, and anything else
  // exercises the fallback. The frame rate fixes the length of every simulated frame, so a glide's
  // share per frame can be worked out exactly.
  explicit PreviewScene(int nameMap = 1, int fps = 60) {
    static_cast<SimulatedClock&>(e.clock()).setFrameRate(fps);
    Debug::SetQuiet(true);
    Debug::SetSink([this](std::string_view line) { log.emplace_back(line); });
    // These are static and outlive each test, so both are set before the scene loads; otherwise
    // the map or pause left by an earlier test would decide what is created here.
    game::BadLogic::nameMap = nameMap;
    game::BadLogic::pause = false;
    e.AddSystem<RenderSystem>();
    e.AddSystem<UISystem>();
    e.SetExecutionOrder<game::GUIManager>(-100);
    // Two maps: the second has its centre at (10, 5) and needs a camera size of 20.
    game::MapPreviewBuilder::RegisterMapTemplate(e, "Map0", [](GameObject&) {}, {{0, 0}, 8});
    game::MapPreviewBuilder::RegisterMapTemplate(
        e, "Map1", [](GameObject& root) { GameObject::Create("ground", &root)->setTag("PLATFORM"); },
        {{10, 5}, 20});
    // Only registers the builder; Build runs during the load below, which is why the map templates
    // and the log sink have to be in place before it.
    e.RegisterScene("Main", [this](Scene&) { Build(); });
    e.LoadSceneNow("Main");
    e.RunFrame();
  }
  // The sink writes to log, and log is destroyed before the engine because members go in reverse
  // order. Clearing the sink first keeps a line logged during the engine's teardown from reaching
  // a dead vector.
  ~PreviewScene() { Debug::SetSink(nullptr); }

  void Build() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* hud = canvas->AddComponent<game::GUIManager>();
    panel = GameObject::Create("panelUIGPL", canvas);
    hud->panelUIGPL = panel;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    // This position and the size of 6 are the launch view that the glide has to remember and
    // return to; the tests compare against exactly these numbers.
    cameraObject->transform().setPosition({-3, 2, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 6;
    follow = cameraObject->AddComponent<CameraFollow>();
    control = GameObject::Create("PlayerControlManager")->AddComponent<game::PlayerControlManager>();
    btnPlay = GameObject::Create("btnPlay", canvas);
    btnReset = GameObject::Create("btnReset", canvas);
    control->btnPlay = btnPlay;
    control->btnReset = btnReset;
    control->cameraFollow = follow;
    // The camera, its follower and the canvas must exist by now, since the preview is attached to
    // them. The order of the names is the map numbering: number 1 picks Map1.
    preview = game::MapPreviewBuilder::Build(*cameraObject, *camera, follow, *canvas, {"Map0", "Map1"});
    // The view button is made by the preview builder, so the control can be given it only after
    // Build has returned.
    control->btnView = &preview.view->gameObject();
  }

  game::CameraEffectBeforeGame& effect() const { return *preview.preview; }
  Vec3 cameraAt() const { return camera->transform().position(); }
};

}  // namespace

TEST(MapPreviewTest, TheChosenMapIsCreatedAtTheOriginAndFramesTheOverview) {
  PreviewScene s(1);
  EXPECT_EQ(s.preview.maps->indexMap, 1);
  // Searching the whole scene shows that only the chosen map was created: a second config would
  // mean Map0 had been built as well.
  auto configs = FindObjectsOfType<game::MapConfigScript>();
  ASSERT_EQ(configs.size(), 1u);
  EXPECT_EQ(configs[0]->gameObject().name(), "Map1");
  EXPECT_EQ(configs[0]->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(s.effect().posZoomOut, Vec3(10, 5, -10)) << "the camera keeps its own z";
  EXPECT_EQ(s.effect().sizeCamOut, 20.0f);
  EXPECT_TRUE(s.preview.view->gameObject().activeSelf());
  EXPECT_FALSE(s.preview.done->gameObject().activeSelf()) << "hidden until the overview";
}

TEST(MapPreviewTest, AMapNumberOutsideTheListOpensTheFirstMapWithALogLine) {
  // Only 0 and 1 exist, so 7 has to fall back to Map0, whose camera size of 8 tells it apart from
  // Map1's 20.
  PreviewScene s(7);
  EXPECT_EQ(s.preview.maps->indexMap, 0);
  EXPECT_EQ(s.effect().sizeCamOut, 8.0f);
  // The log is matched by whole line, so this also pins the wording, with the number asked for and
  // the number used. The line is written during the load, which the sink already covers.
  EXPECT_NE(std::find(s.log.begin(), s.log.end(), "MapManager: there is no map 7; creating map 0"), s.log.end());
}

TEST(MapPreviewTest, TheViewButtonGlidesOutToTheWholeMapAndDoneBringsEverythingBack) {
  PreviewScene s(1);
  ASSERT_TRUE(TapWidget(s.e, s.preview.view->gameObject()));
  // The press itself hid the controls; at 100 a second any frame of 0.01 s or more jumps there.
  s.e.RunFrame();
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_FALSE(s.btnPlay->activeSelf()) << "ModeReivew(false)";
  EXPECT_FALSE(s.btnReset->activeSelf());
  EXPECT_FALSE(s.preview.view->gameObject().activeSelf());
  EXPECT_FALSE(s.follow->enabled());
  // The view to return to is taken when the glide starts, not when the scene is built; it is the
  // camera's place before it moved, even though the camera is already at the far end here.
  EXPECT_EQ(s.effect().posZoomIn, Vec3(-3, 2, -10));
  EXPECT_EQ(s.effect().sizeCamIn, 6.0f);
  EXPECT_EQ(s.cameraAt(), Vec3(10, 5, -10));
  EXPECT_FLOAT_EQ(s.camera->orthographicSize, 20.0f);
  EXPECT_FALSE(s.effect().zoomOut);
  EXPECT_TRUE(s.preview.done->gameObject().activeSelf());
  // Half a second is ample for an active follower to drag the camera away, so an unchanged
  // position shows that it really is off.
  s.e.RunFrames(30);
  EXPECT_EQ(s.cameraAt(), Vec3(10, 5, -10)) << "following stays off in the overview";

  ASSERT_TRUE(TapWidget(s.e, s.preview.done->gameObject()));
  s.e.RunFrame();
  EXPECT_EQ(s.cameraAt(), Vec3(-3, 2, -10));
  EXPECT_FLOAT_EQ(s.camera->orthographicSize, 6.0f);
  EXPECT_FALSE(s.effect().zoomIn);
  EXPECT_TRUE(s.preview.view->gameObject().activeSelf());
  EXPECT_FALSE(s.preview.done->gameObject().activeSelf());
  EXPECT_TRUE(s.panel->activeSelf());
  EXPECT_TRUE(s.btnPlay->activeSelf()) << "ModeReivew(true)";
  EXPECT_FALSE(s.btnReset->activeSelf()) << "never the reset button";
  EXPECT_TRUE(s.follow->enabled()) << "following picks up from where it was left";
}

TEST(MapPreviewTest, ASlowGlideCoversItsShareOfTheDistanceEachFrameAndEndsWithinHalfAUnit) {
  // The camera starts at (-3, 2), about 13.34 from the centre (10, 5), so the first frame moves it
  // about 1.33. The size goes by the same share, from 6 to 7.4.
  PreviewScene s(1, 30);
  s.effect().speedZoom = 3;  // at 30 frames a second: a tenth of what is left, each frame
  s.effect().StartZoomOut();
  Vec3 before = s.cameraAt();
  float sizeBefore = s.camera->orthographicSize;
  s.e.RunFrame();
  const Vec3 goal(10, 5, -10);
  EXPECT_NEAR((s.cameraAt() - before).magnitude(), 0.1f * (goal - before).magnitude(), 1e-3f);
  EXPECT_NEAR(s.camera->orthographicSize - sizeBefore, 0.1f * (20 - sizeBefore), 1e-3f);

  int frames = 1;
  // What is left shrinks by a factor of 0.9 a frame: 13.34 first drops below 0.5 after 32 steps,
  // at about 0.46. The cap turns a glide that never ends into a failed check instead of a hanging
  // test.
  while (s.effect().zoomOut && frames < 500) {
    s.e.RunFrame();
    ++frames;
  }
  EXPECT_FALSE(s.effect().zoomOut);
  EXPECT_LE((s.cameraAt() - goal).magnitude(), 0.5f);
  // The frame before was still more than 0.5 away and a step removes only a tenth, so a glide that
  // stops promptly cannot be much closer than 0.45.
  EXPECT_GT((s.cameraAt() - goal).magnitude(), 0.4f) << "done on the first frame within 0.5";
  EXPECT_LT(s.camera->orthographicSize, 20.0f) << "the size stays where the glide left it";
  EXPECT_GT(s.camera->orthographicSize, 19.0f);
  EXPECT_TRUE(s.preview.done->gameObject().activeSelf());

  s.effect().StartZoomIn();
  // The counter carries on from the first glide, so 1000 is the limit for both together.
  while (s.effect().zoomIn && frames < 1000) {
    s.e.RunFrame();
    ++frames;
  }
  EXPECT_LE((s.cameraAt() - Vec3(-3, 2, -10)).magnitude(), 0.5f);
  // The way back also ends by distance, not by size. From about 19.5 the size has some 0.5 left to
  // go when the position comes within range, hence the wider tolerance of 0.6.
  EXPECT_NEAR(s.camera->orthographicSize, 6.0f, 0.6f);
  EXPECT_TRUE(s.btnPlay->activeSelf());
}

namespace {
// A bare camera with the tag of the main one, for backdrops that measure themselves against its
// view. The view is 18 units high because the orthographic size is half the height, and 18 x 1280
// / 720 gives the width of 32.
struct BackdropTest : ::testing::Test {
  Engine e;
  Camera* camera = nullptr;
  void SetUp() override {
    e.AddSystem<RenderSystem>();  // the null screen: 1280 x 720
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9;  // 18 high, 32 wide
  }
};
}  // namespace

TEST_F(BackdropTest, ABackdropIsStretchedOverTheViewUnlessAnAxisIsKept) {
  struct Case {
    bool noneX, noneY;
    Vec3 scale;
  };
  // A 4 x 3 sprite: 8 times for the width, 6 times for the height.
  for (const Case& c : {Case{false, false, {8, 6, 1}}, Case{true, false, {1, 6, 1}}, Case{false, true, {8, 1, 1}}}) {
    GameObject* sky = GameObject::Create("sky");
    // Starting from 2 shows that the fit replaces the scale instead of multiplying it: the
    // stretched width ends at 8, not 16, and an axis that is kept goes to 1, not back to 2.
    sky->transform().setLocalScale({2, 2, 1});
    auto* sprite = sky->AddComponent<SpriteRenderer>(Sprite::Create(SpriteRecipe::Box({4, 3}, Color::White())));
    (void)sprite;
    auto* fit = sky->AddComponent<game::BackgroundAutoScale>();
    fit->noneX = c.noneX;
    fit->noneY = c.noneY;
    // Two frames are 0.033 s and the three after them make 0.083 s, so the two checks lie on
    // either side of the 0.05 s delay.
    e.RunFrames(2);
    EXPECT_EQ(sky->transform().localScale(), Vec3(2, 2, 1)) << "not before 0.05 s";
    e.RunFrames(3);
    const Vec3 s = sky->transform().localScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-4f) << c.noneX << c.noneY;
    EXPECT_NEAR(s.y, c.scale.y, 1e-4f) << c.noneX << c.noneY;
    Object::Destroy(sky);
  }
  GameObject* bare = GameObject::Create("no sprite");
  bare->transform().setLocalScale({3, 3, 1});
  // Called directly, with no delay to wait out. Without a sprite there is no size to divide the
  // view by, so the scale has to stay as it was.
  bare->AddComponent<game::BackgroundAutoScale>()->autoScale();
  EXPECT_EQ(bare->transform().localScale(), Vec3(3, 3, 1)) << "left alone";
}

TEST_F(BackdropTest, ABackdropDriftsAfterItsTargetTurningAboutTheOrigin) {
  // Halfway by angle and by length between (10, 0) and (0, 20): at 45 degrees, 15 long.
  const Vec3 half = game::bgAutomove::Slerp({10, 0, 0}, {0, 20, 0}, 0.5f);
  // 15 long at 45 degrees is about 10.61 on each axis. A straight blend would give (5, 10), so
  // this tells turning apart from sliding.
  EXPECT_NEAR(half.x, 15 * std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(half.y, 15 * std::sqrt(0.5f), 1e-4f);
  const Vec3 past = game::bgAutomove::Slerp({1, 2, 0}, {5, 5, 0}, 3);
  EXPECT_NEAR(past.x, 5, 1e-4f) << "clamped to 1";
  EXPECT_NEAR(past.y, 5, 1e-4f);

  GameObject* target = GameObject::Create("target");
  target->transform().setPosition({0, 8, -10});
  GameObject* layer = GameObject::Create("hills");
  layer->transform().setPosition({8, 0, 0});
  auto* drift = layer->AddComponent<game::bgAutomove>();
  drift->target = target;
  drift->smoother = 2.5f;  // a twentieth of the way each 0.02 s step
  // A frame of 1/60 s is shorter than the 0.02 s step, so no frame holds two steps and the run
  // stops after exactly one.
  e.RunUntil([] { return Time::state().fixedStepCount == 1; }, 5);
  const Vec3 once = layer->transform().position();
  EXPECT_NEAR(once.magnitude(), 8.0f, 1e-4f) << "equal lengths stay on the circle";
  // The target is at 90 degrees and the layer at 0, so a twentieth of the way is 4.5 degrees.
  EXPECT_NEAR(std::atan2(once.y, once.x) * Mathf::Rad2Deg, 4.5f, 1e-3f);
  EXPECT_EQ(once.z, 0.0f) << "the target's depth is not followed";
  // Five seconds are about 250 steps, and 0.95 to the power of 250 leaves only a few millionths of
  // the turn, far inside the tolerance.
  e.RunFrames(300);
  EXPECT_NEAR((layer->transform().position() - Vec3(0, 8, 0)).magnitude(), 0.0f, 1e-3f);
}
