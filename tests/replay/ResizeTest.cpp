// A window resized while a game plays: the layout and the camera follow the new shape, and the
// replay made across the resize still verifies, whether the launch was tapped before or after. Set WOBBLIX_SCREENSHOT_DIR for pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/AutoPlayer.h"
#include "content/GameApp.h"
#include "content/ReplaySupport.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/ReplayVerifier.h"
#include "platform/ui/RectTransform.h"
#include "integration/OffscreenGame.h"
#include "support/ScenePath.h"

namespace {

// The simulated clock, with the window taking new sizes at given frames (as a player drags its
// corner: the size arrives with the frame's device events).
class ResizingClock final : public engine::Clock {
 public:
  struct Resize {
    int frame, width, height;
  };
  explicit ResizingClock(std::vector<Resize> resizes) : resizes_(std::move(resizes)) {}
  double NextFrameDelta() override {
    ++n_;
    for (const Resize& r : resizes_)
      if (r.frame == n_)
        if (auto* render = engine::Engine::Current().GetSystem<engine::RenderSystem>()) render->SetScreenSize(r.width, r.height);
    return 1.0 / 60.0;
  }
  bool simulated() const override { return true; }

 private:
  std::vector<Resize> resizes_;
  int n_ = 0;
};

TEST(Resize, AGameResizedBeforeOrAfterTheLaunchVerifies) {
  for (int at : {20, 200, 400}) {
    engine::Debug::SetQuiet(true);
    engine::Prefs::OpenInMemory();
    engine::Random::InitState(0x5EED);
    game::AppConfig config;
    auto eng = game::GameApp::CreateEngine(config, std::make_unique<ResizingClock>(std::vector<ResizingClock::Resize>{
                                                       {at, 900, 700}, {at + 60, 1600, 600}}));
    game::GameApp::OpenMain(*eng, 2);
    game::AutoPlayer player(*eng, 0, 1.0f, 7);
    game::AutoplayResult result;
    ASSERT_TRUE(player.PlayGame(result));
    EXPECT_EQ(engine::Screen::width(), 1600);
    auto* rec = eng->GetSystem<engine::ReplayRecorder>();
    ASSERT_TRUE(rec && rec->lastGame());
    const engine::ReplayFile file = *rec->lastGame();
    eng.reset();
    engine::ReplayVerdict v;
    std::string why;
    ASSERT_TRUE(engine::VerifyReplay(file, game::ReplaySupport::RunHooks(), v, why)) << why;
    EXPECT_TRUE(v.match) << "resized at frame " << at << ": " << v.ToJson() << " frames " << file.header.frames;
  }
}

// Drawn offscreen in a real (hidden) SDL window: the launch screen made narrow, then the flight
// made wide; the launch button and the dummy stay on the screen, and the results fit it.
TEST(Resize, TheGameFollowsTheWindowsNewShape) {
  auto eng = integration::OffscreenEngine(
      std::make_unique<ResizingClock>(std::vector<ResizingClock::Resize>{{20, 900, 700}, {200, 1600, 600}}));
  ASSERT_TRUE(eng);
  auto* render = eng->GetSystem<engine::RenderSystem>();
  const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR");
  auto picture = [&](const std::string& name) {
    if (!keep) return;
    std::filesystem::create_directories(keep);
    render->RequestScreenshot((std::filesystem::path(keep) / (name + ".png")).string());
    eng->RunFrame();
  };
  auto onScreen = [](const std::string& path) {
    engine::GameObject* g = scenepath::Find(path);
    if (!g) return false;
    const engine::ScreenRect r = g->GetComponent<engine::RectTransform>()->screenRect();
    return r.min.x >= 0 && r.min.y >= 0 && r.max().x <= float(engine::Screen::width()) &&
           r.max().y <= float(engine::Screen::height());
  };
  game::GameApp::OpenMain(*eng, 2);
  eng->RunFrames(40);
  EXPECT_EQ(engine::Screen::width(), 900);
  EXPECT_TRUE(onScreen("HUD/btnPlay"));
  picture("resize-1-launch-narrow");
  game::AutoPlayer player(*eng, 0, 1.0f, 7);
  player.lingerSeconds = 1.0f;
  player.tapAgain = false;
  game::AutoplayResult result;
  ASSERT_TRUE(player.PlayGame(result));
  EXPECT_EQ(engine::Screen::width(), 1600);
  EXPECT_TRUE(onScreen("HUD/Results/Card"));
  picture("resize-3-results-wide");
  // The camera shows the dummy at the new shape.
  game::PlayerControlManager* c = game::PlayerControlManager::Instance.get();
  ASSERT_TRUE(c && c->playerMovement);
  const engine::Vec2 at = engine::Camera::main()->WorldToScreen(c->playerMovement->transform().position().xy());
  EXPECT_TRUE(at.x >= 0 && at.x <= 1600 && at.y >= 0 && at.y <= 600) << at.x << "," << at.y;
}

}  // namespace
