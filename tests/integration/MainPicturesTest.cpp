// Real pictures of the game scene "Main", drawn offscreen with the software renderer: the HUD
// with the mission banner down, the HUD once the banner has gone up, and the pause panel pressed
// open, its veil over every launch-screen button. Set WOBBLIX_SCREENSHOT_DIR to keep them (to
// look at); otherwise only their saving is checked. The results panel is pictured from the
// command line (wobblix --autoplay --double-coins --screenshot), where the autoplay brings it up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/GameApp.h"
#include "integration/OffscreenGame.h"
#include "launch/BadLogic.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/WidgetPointer.h"

namespace {

namespace fs = std::filesystem;

TEST(MainPictures, TheHudTheMissionBannerAndThePausePanel) {
  auto eng = integration::OffscreenEngine();
  if (!eng) GTEST_SKIP() << "no offscreen video";
  auto* render = eng->GetSystem<engine::RenderSystem>();
  ASSERT_TRUE(render);
  const fs::path out = integration::PictureFolder("wobblix-main-pictures");
  auto save = [&](const char* name) {
    const fs::path file = out / name;
    render->RequestScreenshot(file.string());
    eng->RunFrame();
    return render->lastScreenshotSaved() && fs::file_size(file) > 1000;
  };
  game::GameApp::OpenMain(*eng, 0);
  engine::GameObject* hud = engine::GameObject::Find("HUD");
  ASSERT_TRUE(hud);

  eng->RunFrames(60);
  EXPECT_TRUE(save("main-mission-banner.png"));
  eng->RunFrames(60 * 4);  // the banner goes up after three seconds
  EXPECT_TRUE(save("main-hud.png"));

  engine::GameObject* pause = hud->FindChild("Pause");
  ASSERT_TRUE(pause);
  ASSERT_TRUE(engine::TapWidget(*eng, *pause));
  eng->RunFrames(10);
  EXPECT_TRUE(hud->FindChild("PausePanel")->activeInHierarchy());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The veil covers the launch screen, the map preview's button included.
  engine::GameObject* view = hud->FindChild("btnZoomOut");
  ASSERT_TRUE(view);
  EXPECT_FALSE(engine::TapWidget(*eng, *view));
  EXPECT_TRUE(save("main-pause.png"));
}

}  // namespace
