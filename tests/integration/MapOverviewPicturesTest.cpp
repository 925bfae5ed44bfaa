// Each map's overview as the player sees it after pressing the view button, drawn offscreen with
// the software renderer: every shape of the map whole (slanted rooflines, ramps, long planks).
// Set WOBBLIX_SCREENSHOT_DIR to keep the pictures (map-N-overview.png) to look at; otherwise
// only their saving is checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OffscreenGame.h"
#include "content/GameApp.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/WidgetPointer.h"

namespace {

namespace fs = std::filesystem;

TEST(MapOverviewPictures, EveryMapsOverviewIsSaved) {
  const fs::path out = testing_support::PictureFolder("wobblix-overview-pictures");
  for (int map = 0; map < game::GameContent::mapCount(); ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    auto eng = testing_support::OffscreenGame();
    if (!eng) GTEST_SKIP() << "no offscreen video";
    auto* render = eng->GetSystem<engine::RenderSystem>();
    game::GameApp::OpenMain(*eng, map);
    eng->RunFrames(30);
    engine::GameObject* hud = engine::GameObject::Find("HUD");
    engine::GameObject* view = hud ? hud->FindChild("btnZoomOut") : nullptr;
    ASSERT_TRUE(view);
    ASSERT_TRUE(engine::TapWidget(*eng, *view));
    eng->RunFrames(60);
    const fs::path file = out / ("map-" + std::to_string(map) + "-overview.png");
    render->RequestScreenshot(file.string());
    eng->RunFrame();
    EXPECT_TRUE(render->lastScreenshotSaved() && fs::file_size(file) > 1000);
    engine::Prefs::Close();
  }
}

}  // namespace
