/*
 * Draws one red box on a blue background offscreen, has the render system save the frame as a PNG,
 * then loads that file back and compares single pixels. The camera and the box must exist before
 * the frames run, because the request is served while frames run, and the file is read after the
 * save is reported.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Offscreen SDL with the software renderer: the same pixels a headless `--screenshot` saves.
TEST(Screenshot, SavesTheFrameDrawnOffscreen) {
  const std::string path = (std::filesystem::temp_directory_path() / "wobblix_screenshot_test.png").string();
  // A picture left by an earlier run would otherwise be loaded as if this run had saved it.
  std::remove(path.c_str());
  Engine e;
  auto* render = e.AddSystem<RenderSystem>(RenderSettings{.backend = RenderSettings::Backend::Offscreen,
                                                          .width = 320, .height = 180});
  ASSERT_TRUE(render->ok());
  EXPECT_EQ(render->backendName(), "software");
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->backgroundColor = Color::Hex(0x0000FF);
  cam->orthographicSize = 1;
  // Without outline and highlight the fill stays plain, so pixels can be compared exactly.
  auto red = Sprite::Create(SpriteRecipe::Box({1, 1}, Color::Hex(0xFF0000)).Outline(0).Highlight(0));
  auto* box = GameObject::Create("Box")->AddComponent<SpriteRenderer>(red);
  box->transform().setPosition({1, 0, 0});  // right of centre, half the screen's height

  // The moment falls between the second and fourth frame: still pending after two, saved after
  // four.
  render->RequestScreenshotAt(path, 0.05);
  e.RunFrames(2);
  EXPECT_FALSE(render->timedScreenshotTaken());
  e.RunFrames(2);
  ASSERT_TRUE(render->timedScreenshotTaken());
  ASSERT_TRUE(render->lastScreenshotSaved());

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha, which the pixel reader below
  // relies on.
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 320);
  EXPECT_EQ(img->h, 180);
  auto pixel = [&](int x, int y) {
    // Rows are pitch bytes apart, which may be more than width * 4.
    const uint8_t* p = static_cast<const uint8_t*>(img->pixels) + y * img->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // 90 pixels a unit: the box spans x 205..295 and y 45..135.
  EXPECT_EQ(pixel(250, 90), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(pixel(100, 90), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(pixel(250, 20), (std::array<int, 3>{0, 0, 255}));
  SDL_FreeSurface(img);
  std::remove(path.c_str());
}

}  // namespace
