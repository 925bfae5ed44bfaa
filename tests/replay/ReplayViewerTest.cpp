// The replay viewer as a player uses it: the results panel's REPLAY button opens it on the game
// just played, the speed buttons step through 1/16 to 4, the scrub bar jumps back, a drag pans
// the free camera and FOLLOW brings it back, and Back returns to the results. Set
// WOBBLIX_SCREENSHOT_DIR to keep pictures of the viewer (drawn offscreen).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "content/AutoPlayer.h"
#include "content/GameApp.h"
#include "content/GameReplayWatch.h"
#include "content/ReplayViewer.h"
#include "content/ReplayViewerBuilder.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/replay/ReplayView.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetPointer.h"

namespace {

using engine::GameObject;

// What the HUD's score read at the end of each frame, by frame number.
struct HudScoreProbe : engine::Component {
  std::map<int64_t, std::string>* seen = nullptr;
  void LateUpdate() override {
    game::ScoreManager* score = game::ScoreManager::Instance.get();
    if (seen && score && score->txtScore) (*seen)[engine::Engine::Current().time().frameCount] = score->txtScore->text();
  }
};

struct Viewer {
  std::unique_ptr<engine::Engine> e;
  game::AutoplayResult result;
  std::map<int64_t, std::string> hudScores;

  // offscreen: a real (hidden) SDL window, whose events come through SDL's queue.
  explicit Viewer(bool offscreen = false) {
    engine::Debug::SetQuiet(true);
    engine::Prefs::OpenInMemory();
    engine::Random::InitState(0x5EED);
    game::AppConfig config;
    const bool pictures = offscreen || std::getenv("WOBBLIX_SCREENSHOT_DIR") != nullptr;
    config.display = pictures ? game::AppConfig::Display::Offscreen : game::AppConfig::Display::Headless;
    config.renderer = "software";
    e = game::GameApp::CreateEngine(config);
    game::GameApp::OpenMain(*e, 2);
    e->SetExecutionOrder<HudScoreProbe>(1 << 20);  // after every other LateUpdate
    GameObject::Create("HUD score probe")->AddComponent<HudScoreProbe>()->seen = &hudScores;
    game::AutoPlayer player(*e, 0, 1.0f, 7);
    player.lingerSeconds = 1.0f;
    player.tapAgain = false;
    EXPECT_TRUE(player.PlayGame(result));
  }
  GameObject* Find(const std::string& path) const {
    GameObject* root = GameObject::Find(game::ReplayViewerBuilder::kRootName);
    return root ? root->FindChild(path) : nullptr;
  }
  bool Tap(const std::string& path) {
    GameObject* w = Find("Controls/" + path);
    return w && engine::TapWidget(*e, *w);
  }
  game::ReplayViewer* viewer() const {
    GameObject* root = GameObject::Find(game::ReplayViewerBuilder::kRootName);
    return root ? root->GetComponent<game::ReplayViewer>() : nullptr;
  }
  bool OpenFromResults() {
    GameObject* replay = GameObject::Find("HUD")->FindChild("Results/Card/Replay");
    if (!replay || !engine::TapWidget(*e, *replay)) return false;
    e->RunFrame();
    return viewer() != nullptr;
  }
  void Picture(const std::string& name) {
    const char* dir = std::getenv("WOBBLIX_SCREENSHOT_DIR");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    e->GetSystem<engine::RenderSystem>()->RequestScreenshot(std::string(dir) + "/" + name + ".png");
    e->RunFrame();
  }
};

TEST(ReplayViewer, OpensFromTheResultsAndPlaysAtEverySpeedBackAndForth) {
  Viewer v;
  ASSERT_TRUE(v.result.scored);
  // REPLAY on the results panel, where Again is.
  GameObject* hud = GameObject::Find("HUD");
  GameObject* replay = hud->FindChild("Results/Card/Replay");
  ASSERT_TRUE(replay);
  ASSERT_TRUE(engine::TapWidget(*v.e, *replay));
  v.e->RunFrame();
  game::ReplayViewer* viewer = v.viewer();
  ASSERT_TRUE(viewer);
  engine::ReplayPlayback& p = *viewer->playback;
  EXPECT_GT(p.duration(), 3.0);
  EXPECT_FALSE(p.marks().empty() && v.result.bones > 0);
  EXPECT_TRUE(p.playing());

  // The game's sounds are in the replay, and play with the picture.
  bool anySound = false;
  for (int64_t f = 0; f < p.frames() && !anySound; ++f) anySound = !p.reader().Get(f).sounds.empty();
  EXPECT_TRUE(anySound);

  // Speeds: down to 1/16, then up to 4; each plays that much of the replay per second.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(v.Tap("Slower"));
  EXPECT_FLOAT_EQ(p.speed(), 1.0f / 16);
  for (float want : {1.0f / 16, 1.0f / 8, 1.0f / 4, 1.0f / 2, 1.0f, 2.0f, 4.0f}) {
    EXPECT_FLOAT_EQ(p.speed(), want);
    p.Seek(0.5);
    p.Play();
    const double before = p.position();
    v.e->RunFrames(30);  // half a second at 60 frames a second
    EXPECT_NEAR(p.position() - before, 0.5 * want, 0.5 * want * 0.1 + 1e-6) << want;
    if (want < 4) {
      ASSERT_TRUE(v.Tap("Faster"));
    }
  }
  ASSERT_TRUE(v.Tap("Faster"));
  EXPECT_FLOAT_EQ(p.speed(), 4.0f);  // the fastest stays

  // The scrub bar: a press at three quarters, then one at a quarter goes back.
  GameObject* bar = v.Find("Controls/Bar");
  ASSERT_TRUE(bar);
  const engine::ScreenRect r = bar->GetComponent<engine::RectTransform>()->screenRect();
  auto pressBar = [&](float fraction) {
    const engine::Vec2 at{r.min.x + r.size.x * fraction, r.min.y + r.size.y / 2};
    engine::Input::state().QueuePointer(at, true);
    v.e->RunFrame();
    engine::Input::state().QueuePointer(at, false);
    v.e->RunFrame();
  };
  ASSERT_TRUE(v.Tap("Play"));  // pause
  EXPECT_FALSE(p.playing());
  pressBar(0.75f);
  const int64_t late = p.frame();
  EXPECT_NEAR(p.position() / p.duration(), 0.75, 0.02);
  pressBar(0.25f);
  EXPECT_LT(p.frame(), late);
  EXPECT_NEAR(p.position() / p.duration(), 0.25, 0.02);
  const int64_t at = p.frame();
  ASSERT_TRUE(v.Tap("StepForward"));
  EXPECT_EQ(p.frame(), at + 1);
  ASSERT_TRUE(v.Tap("StepBack"));
  ASSERT_TRUE(v.Tap("StepBack"));
  EXPECT_EQ(p.frame(), at - 1);

  // The free camera: zoom in, drag the picture, then follow the dummy again. The wheel zooms
  // about the pointer: what is under it stays there.
  engine::ReplayView& view = *viewer->view;
  const engine::Vec2 pointer{300, 250};
  engine::Input::state().QueuePointerMove(pointer);
  v.e->RunFrame();
  const engine::Vec2 under = view.WorldAt(pointer);
  engine::Input::state().QueueWheel({0, 2});
  v.e->RunFrame();
  EXPECT_GT(view.zoom, 1.3f);
  EXPECT_NEAR((view.WorldAt(pointer) - under).magnitude(), 0.0f, 1e-3f);
  EXPECT_TRUE(view.follow);
  ASSERT_TRUE(v.Tap("ZoomIn"));
  EXPECT_GT(view.zoom, 1.5f);
  const engine::Vec2 eye = view.eye;
  engine::Input::state().QueuePointer({640, 300}, true);
  v.e->RunFrame();
  engine::Input::state().QueuePointerMove({540, 300});
  v.e->RunFrame();
  engine::Input::state().QueuePointer({540, 300}, false);
  v.e->RunFrame();
  EXPECT_FALSE(view.follow);
  EXPECT_GT(view.eye.x, eye.x);  // dragged left: the camera went right
  // A quarter speed, zoomed in, off the dummy: the picture to look at.
  while (p.speed() > 0.25f) p.Slower();
  p.SeekFraction(0.4);
  p.Play();
  v.e->RunFrames(20);
  v.Picture("replay-quarter-zoomed-free");
  ASSERT_TRUE(v.Tap("Follow"));
  EXPECT_TRUE(view.follow);
  EXPECT_GT(view.zoom, 1.5f);  // following keeps the zoom
  v.e->RunFrames(10);
  v.Picture("replay-quarter-zoomed-following");

  // Slow motion removed: the timeline is game time, no longer than as played.
  const double played = p.duration();
  ASSERT_TRUE(v.Tap("SlowMotion"));
  EXPECT_FALSE(p.slowMotionAsPlayed());
  EXPECT_LE(p.duration(), played);

  // Back: the viewer is gone and the results are there again.
  ASSERT_TRUE(v.Tap("Back"));
  v.e->RunFrame();
  EXPECT_FALSE(GameObject::Find(game::ReplayViewerBuilder::kRootName));
  EXPECT_TRUE(hud->FindChild("Results")->activeInHierarchy());
  EXPECT_TRUE(engine::TapWidget(*v.e, *hud->FindChild("Results/Card/Again")));
}

// Two fingers on a touch screen, as SDL delivers them: apart zooms in, together zooms out, about
// the point between them (still following the dummy); moving both drags the free camera.
TEST(ReplayViewer, TwoFingersPinchToZoomAndDragThePicture) {
  Viewer v(true);
  ASSERT_TRUE(v.OpenFromResults());
  game::ReplayViewer& viewer = *v.viewer();
  engine::ReplayView& view = *viewer.view;
  ASSERT_TRUE(v.Tap("Play"));  // paused: the picture holds still
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  auto finger = [&](Uint32 type, SDL_FingerID id, engine::Vec2 at) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = at.x / w;
    ev.tfinger.y = at.y / h;
    ASSERT_EQ(SDL_PushEvent(&ev), 1);
  };
  const int64_t frame = viewer.playback->frame();
  const engine::Vec2 eye = view.eye;
  const engine::Vec2 between = view.WorldAt({640, 300});
  // Over the picture, clear of the controls: 200 pixels apart, then 400, then 300.
  finger(SDL_FINGERDOWN, 1, {540, 300});
  v.e->RunFrame();
  finger(SDL_FINGERDOWN, 2, {740, 300});
  v.e->RunFrame();
  EXPECT_EQ(engine::Input::state().touches().size(), 2u);
  finger(SDL_FINGERMOTION, 1, {440, 300});
  finger(SDL_FINGERMOTION, 2, {840, 300});
  v.e->RunFrame();
  EXPECT_NEAR(view.zoom, 2.0f, 0.01f);
  finger(SDL_FINGERMOTION, 1, {490, 300});
  finger(SDL_FINGERMOTION, 2, {790, 300});
  v.e->RunFrame();
  EXPECT_NEAR(view.zoom, 1.5f, 0.01f);
  EXPECT_TRUE(view.follow) << "a pinch in place keeps following the dummy";
  EXPECT_NEAR((view.WorldAt({640, 300}) - between).magnitude(), 0.0f, 1e-3f) << "what is between the fingers stays there";
  // Both fingers 100 pixels to the left: the camera goes right, by what that is at this zoom.
  finger(SDL_FINGERMOTION, 1, {390, 300});
  finger(SDL_FINGERMOTION, 2, {690, 300});
  v.e->RunFrame();
  EXPECT_FALSE(view.follow);
  EXPECT_NEAR(view.eye.x - eye.x, 100 / view.pixelsPerUnit(), 1e-3f);
  EXPECT_NEAR(view.zoom, 1.5f, 0.01f);
  // The second finger lifts, the first moves on: no drag, no scrub, until it lifts as well.
  const engine::Vec2 after = view.eye;
  finger(SDL_FINGERUP, 2, {690, 300});
  v.e->RunFrame();
  finger(SDL_FINGERMOTION, 1, {200, 300});
  v.e->RunFrame();
  finger(SDL_FINGERUP, 1, {200, 300});
  v.e->RunFrame();
  EXPECT_EQ(view.eye, after);
  EXPECT_TRUE(engine::Input::state().touches().empty());
  EXPECT_EQ(viewer.playback->frame(), frame);
  // One finger alone drags, as the mouse does.
  finger(SDL_FINGERDOWN, 3, {600, 300});
  v.e->RunFrame();
  finger(SDL_FINGERMOTION, 3, {500, 300});
  v.e->RunFrame();
  finger(SDL_FINGERUP, 3, {500, 300});
  v.e->RunFrame();
  EXPECT_NEAR(view.eye.x - after.x, 100 / view.pixelsPerUnit(), 1e-3f);
  v.Picture("replay-pinched");
}

// The window resized under the viewer: the picture fills the new size at the zoom the new
// height gives, and the controls stay on the screen.
TEST(ReplayViewer, AResizedWindowRedrawsThePictureAtItsNewSize) {
  Viewer v;
  ASSERT_TRUE(v.OpenFromResults());
  engine::ReplayView& view = *v.viewer()->view;
  const float ppu = view.pixelsPerUnit();
  auto* render = v.e->GetSystem<engine::RenderSystem>();
  for (const engine::Vec2 size : {engine::Vec2{900, 700}, engine::Vec2{1600, 600}, engine::Vec2{1280, 720}}) {
    render->SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    v.e->RunFrames(2);
    EXPECT_NEAR(view.pixelsPerUnit(), ppu * size.y / 720, 1e-3f) << size.x;
    engine::DrawList list;
    view.Draw(list);
    ASSERT_FALSE(list.items().empty());
    EXPECT_EQ(list.sprite(list.items().front()).size, size) << "the clear colour covers the window";
    // And so does the map's sky, fitted to the recording's own window.
    int covering = 0;
    for (const auto& item : list.items()) {
      const engine::SpriteDraw& d = list.sprite(item);
      covering += d.sprite && d.size.x >= size.x && d.size.y >= size.y;
    }
    EXPECT_GE(covering, 1) << size.x;
    for (const char* control : {"Controls/Back", "Controls/Bar", "Controls/Follow", "Controls/StepBack"}) {
      const engine::ScreenRect r = v.Find(control)->GetComponent<engine::RectTransform>()->screenRect();
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= size.x && r.max().y <= size.y) << control << " at " << size.x;
    }
    v.Picture("replay-resized-" + std::to_string(static_cast<int>(size.x)));
  }
  ASSERT_TRUE(v.Tap("Back"));  // still where the player sees it
}

// The badge over the replay shows the HUD's score as it read at that moment of the game: 0 on
// the launch screen, the damage points as they mount, the total once the game is scored.
TEST(ReplayViewer, TheBadgeShowsTheHudsScoreAsItWas) {
  Viewer v;
  ASSERT_TRUE(v.result.scored);
  const engine::ReplayFile* file = v.e->GetSystem<engine::ReplayRecorder>()->lastGame();
  ASSERT_TRUE(file);
  ASSERT_TRUE(v.OpenFromResults());
  engine::ReplayPlayback& p = *v.viewer()->playback;
  const int64_t first = file->header.time.frameCount + file->header.gameStartFrame;
  int64_t differing = 0, rising = 0;
  std::string last;
  for (int64_t f = 0; f < p.frames(); ++f) {
    const std::string hud = v.hudScores.count(first + f) ? v.hudScores[first + f] : "<none>";
    const std::string badge = std::to_string(p.reader().Get(f).score);
    if (badge != hud && differing++ < 3) ADD_FAILURE() << "frame " << f << ": the HUD read " << hud << ", the badge " << badge;
    rising += badge != last && f > 0;
    last = badge;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GE(rising, 2) << "the score mounts during the replay";
  EXPECT_EQ(last, std::to_string(v.result.total));
  // The viewer's badge, partway through the crash.
  p.Seek(p.duration() * 0.8);
  p.Pause();
  v.e->RunFrame();
  EXPECT_EQ(v.viewer()->scoreLabel->text(), std::to_string(p.current().score));
  EXPECT_NE(v.viewer()->scoreLabel->text(), "0");
}

}  // namespace
