// The overview of every map, as the view button's glide shows it, drawn offscreen with the
// software renderer. Set WOBBLIX_SCREENSHOT_DIR to keep the pictures (overview-map0.png ...) to
// look at; otherwise only that the glide arrives and the picture is saved is checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/GameApp.h"
#include "content/GameContent.h"
#include "hazards/CameraEffectBeforeGame.h"
#include "integration/OffscreenGame.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/WidgetPointer.h"

namespace {

namespace fs = std::filesystem;

constexpr float kSkySide = 8;     // the sky sprite's side at scale 1
constexpr float kLayerWidth = 40;  // a silhouette tile's width at scale 1

TEST(MapOverviewPictures, TheViewButtonGlidesOutToEveryMapWhole) {
  auto eng = integration::OffscreenEngine();
  if (!eng) GTEST_SKIP() << "no offscreen video";
  auto* render = eng->GetSystem<engine::RenderSystem>();
  ASSERT_TRUE(render);
  const fs::path out = integration::PictureFolder("wobblix-overview-pictures");
  for (int map = 0; map < game::GameContent::mapCount(); ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    game::GameApp::OpenMain(*eng, map);
    eng->RunFrames(3);
    engine::GameObject* hud = engine::GameObject::Find("HUD");
    ASSERT_TRUE(hud);
    engine::GameObject* view = hud->FindChild("btnZoomOut");
    ASSERT_TRUE(view);
    ASSERT_TRUE(engine::TapWidget(*eng, *view));
    eng->RunFrames(4);  // the glide jumps there at once; the sky is fitted again the same frame
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    auto* preview = camera->gameObject().GetComponent<game::CameraEffectBeforeGame>();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->zoomOut) << "the glide has arrived";
    EXPECT_NEAR(camera->orthographicSize, preview->sizeCamOut, 0.05f);
    // The backdrop fills the wide view: the sky covers it and every layer's tiles span its width.
    const float halfHeight = camera->orthographicSize, halfWidth = halfHeight * camera->aspect();
    engine::GameObject& cam = camera->gameObject();
    engine::GameObject* sky = cam.FindChild("Sky");
    ASSERT_TRUE(sky);
    EXPECT_GE(sky->transform().localScale().x * kSkySide / 2, halfWidth);
    EXPECT_GE(sky->transform().localScale().y * kSkySide / 2, halfHeight);
    for (const auto& layer : cam.children()) {
      if (layer->name().rfind("Backdrop ", 0) != 0) continue;
      float lo = 1e9f, hi = -1e9f;
      for (const auto& tile : layer->children()) {
        const float half = kLayerWidth / 2 * tile->transform().localScale().x * layer->transform().localScale().x;
        lo = std::min(lo, tile->transform().position().x - half);
        hi = std::max(hi, tile->transform().position().x + half);
      }
      EXPECT_LE(lo, cam.transform().position().x - halfWidth) << layer->name();
      EXPECT_GE(hi, cam.transform().position().x + halfWidth) << layer->name();
    }
    const fs::path file = out / ("overview-map" + std::to_string(map) + ".png");
    render->RequestScreenshot(file.string());
    eng->RunFrame();
    EXPECT_TRUE(render->lastScreenshotSaved());
    EXPECT_GT(fs::file_size(file), 1000u);
  }
}

}  // namespace
