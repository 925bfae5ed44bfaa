// Leaving out what opaque items above hide: the largest opaque part of a picture, the cuts of a
// box by the opaque boxes above it, and real frames drawn with it and without, which must show
// the same pixels while filling fewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/OcclusionCuller.h"
#include "platform/render/OpaqueArea.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRecipe.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

using namespace engine;

namespace {

// A picture from rows of characters: '#' opaque, '+' half transparent, '.' clear.
std::vector<uint8_t> Picture(const std::vector<const char*>& rows) {
  std::vector<uint8_t> rgba;
  for (const char* r : rows)
    for (const char* c = r; *c; ++c) rgba.insert(rgba.end(), {255, 255, 255, uint8_t(*c == '#' ? 255 : *c == '+' ? 128 : 0)});
  return rgba;
}

TEST(OpaqueArea, TheLargestFullyOpaqueRectangle) {
  struct Case {
    const char* what;
    std::vector<const char*> rows;
    PixelRect want;
  };
  const std::vector<Case> cases = {
      {"all opaque", {"####", "####"}, {0, 0, 4, 2}},
      {"nothing opaque", {"+..", "..+"}, {}},
      {"a skyline: the solid ground under it", {"..#...", "#.##.#", "######", "######"}, {0, 2, 6, 2}},
      {"a tall tower beats a thin ground", {".##...", ".##...", ".##...", "######"}, {1, 0, 2, 4}},
      {"a half transparent rim is not opaque", {"++++", "+##+", "+##+", "++++"}, {1, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    const int w = static_cast<int>(std::char_traits<char>::length(c.rows[0])), h = static_cast<int>(c.rows.size());
    const PixelRect got = LargestOpaqueRect(Picture(c.rows), w, h);
    EXPECT_EQ(got.area(), c.want.area()) << c.what;
    if (!c.want.empty()) {
      EXPECT_EQ(got.x, c.want.x) << c.what;
      EXPECT_EQ(got.y, c.want.y) << c.what;
      EXPECT_EQ(got.width, c.want.width) << c.what;
    }
  }
}

float Area(const std::vector<ScreenBox>& pieces) {
  float a = 0;
  for (const ScreenBox& b : pieces) a += b.area();
  return a;
}

TEST(OcclusionCuller, HidesCutsAndPassesOverWhatIsNotWorthIt) {
  OcclusionCuller culler;
  culler.Reset(1280, 720);
  std::vector<ScreenBox> pieces;
  culler.Uncovered({-50, -50, 2000, 2000}, pieces);
  ASSERT_EQ(pieces.size(), 1u);  // nothing above yet: what is on the screen
  EXPECT_FLOAT_EQ(Area(pieces), 1280.0f * 720.0f);

  culler.AddOccluder({-10, 100, 1300, 600});  // a panel across the screen
  culler.AddOccluder({10, 10, 20, 20});       // too small to count
  EXPECT_EQ(culler.occluderCount(), 1);
  culler.Uncovered({200, 150, 400, 500}, pieces);
  EXPECT_TRUE(pieces.empty()) << "a box under the panel is hidden";
  culler.Uncovered({0, 0, 1280, 720}, pieces);
  EXPECT_EQ(pieces.size(), 2u) << "the sky shows above and below the panel";
  EXPECT_FLOAT_EQ(Area(pieces), 1280.0f * 220.0f);
  culler.Uncovered({100, 550, 300, 650}, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_FLOAT_EQ(pieces[0].y0, 600) << "a box across the panel's edge keeps its lower part";

  // Many small holes would cut a big box into too many pieces: they are passed over.
  for (int i = 0; i < 12; ++i) culler.AddOccluder({40.0f + 100.0f * i, 620, 90.0f + 100.0f * i, 700});
  culler.Uncovered({0, 0, 1280, 720}, pieces);
  EXPECT_LE(pieces.size(), static_cast<size_t>(OcclusionCuller::kMaxPieces));
  EXPECT_GE(Area(pieces), 1280.0f * 220.0f - 12 * 50 * 80);
}

// A frame like the game's: a gradient sky over the whole view, silhouettes and a crate in the
// world, an opaque sliced panel across the middle of the screen with a translucent badge on it.
struct Frame {
  Engine e;
  RenderSystem* render = nullptr;

  explicit Frame(RenderSettings video) {
    video.width = 320;
    video.height = 180;
    video.vsync = false;
    render = e.AddSystem<RenderSystem>(video);
    e.AddSystem<UISystem>();
    e.RegisterScene("Frame", [](Scene&) {
      GameObject* cam = GameObject::Create("Main Camera");
      cam->setTag("MainCamera");
      cam->AddComponent<Camera>()->orthographicSize = 5;
      auto sky = Sprite::Create(
          SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {8, 8}}, {8, 8}, Color::Hex(0x3C8DEB))
              .Gradient(Color::Hex(0x3C8DEB), Color::Hex(0xFFD21F))
              .Resolution(16));
      GameObject* s = GameObject::Create("sky");
      s->transform().setLocalScale({2.4f, 1.4f, 1});
      s->AddComponent<SpriteRenderer>(sky, -100);
      auto hill = Sprite::Create(SpriteRecipe::Polygon({{-4, -1}, {-1, 1.5f}, {2, 0.2f}, {4, 1}, {4, -1}}, Color::Hex(0x6FBF73)));
      for (int i = 0; i < 3; ++i) {
        GameObject* h = GameObject::Create("hill");
        h->transform().setPosition({-7.0f + 7.0f * static_cast<float>(i), -3.5f, 0});
        h->AddComponent<SpriteRenderer>(hill, -90);
      }
      // Solid below, clear above, as a backdrop layer's ground under its skyline.
      SpriteRecipe ground;
      ground.size = {24, 6};
      ground.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::RoundedBox, .center = {0, -1.5f}, .size = {24, 3}},
                            .fill = Color::Hex(0x8E5E33)});
      GameObject* g = GameObject::Create("ground");
      g->transform().setPosition({0, -3.7f, 0});
      g->AddComponent<SpriteRenderer>(Sprite::Create(ground.Resolution(8)), -80);
      GameObject* crate = GameObject::Create("crate");
      crate->transform().setRotation(20);
      crate->AddComponent<SpriteRenderer>(Sprite::Create(SpriteRecipe::Box({2.5f, 2.5f}, Color::Hex(0xB07A45))), 0);

      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
      GameObject* panel = GameObject::Create("Panel", canvas);
      panel->AddComponent<RectTransform>()->AnchorAt({0.5f, 0.5f}, {0, 0}, {2000, 560});
      panel->AddComponent<Image>(Sprite::Create(SpriteRecipe::Box({120, 120}, Color::Hex(0xF4EBDD), 30).Sliced(40).Resolution(1)));
      GameObject* badge = GameObject::Create("Badge", canvas);
      badge->AddComponent<RectTransform>()->AnchorAt({0.5f, 0.5f}, {0, 0}, {300, 300});
      badge->AddComponent<Image>(nullptr, Color(0.9f, 0.2f, 0.2f, 0.5f));
    });
    e.LoadSceneNow("Frame");
  }

  std::vector<uint8_t> Draw(bool culled) {
    render->SetOcclusionCulling(culled);
    render->RequestCapture();
    e.RunFrame();
    return render->capturedFrame();
  }
};

void ExpectTheSamePicture(RenderSettings video) {
  Frame f(video);
  ASSERT_TRUE(f.render->ok()) << "no video";
  f.e.RunFrames(2);
  const std::vector<uint8_t> plain = f.Draw(false);
  const double plainFill = f.render->drawStats().filledPixels;
  if (std::getenv("WOBBLIX_SCREENSHOT_DIR")) {
    f.render->RequestScreenshot(std::string(std::getenv("WOBBLIX_SCREENSHOT_DIR")) + "/occlusion-" + f.render->backendName() + ".png");
  }
  const std::vector<uint8_t> culled = f.Draw(true);
  const DrawStats stats = f.render->drawStats();
  ASSERT_EQ(plain.size(), culled.size());
  ASSERT_FALSE(plain.empty());
  int worst = 0;
  for (size_t i = 0; i < plain.size(); ++i) worst = std::max(worst, std::abs(int(plain[i]) - int(culled[i])));
  // Drawing a quad as a few parts may round a filtered channel the other way.
  EXPECT_LE(worst, 2) << f.render->backendName();
  EXPECT_GE(stats.hidden, 1) << "the crate lies under the panel";
  EXPECT_LT(stats.filledPixels, plainFill - 1000) << f.render->backendName();
  // Batched renderers draw only the bands of the sky and the dim that show.
  if (f.render->backendName() != "software") {
    EXPECT_GE(stats.trimmed, 1);
    EXPECT_LT(stats.filledPixels, plainFill * 0.8) << f.render->backendName();
  }
  ::testing::Test::RecordProperty("renderer", f.render->backendName());
}

TEST(OcclusionPictures, TheSamePixelsWithLessFillOffscreen) {
  ExpectTheSamePicture(RenderSettings{.backend = RenderSettings::Backend::Offscreen});
}

// The batched renderer of a window draws the parts of a partly hidden quad.
TEST(OcclusionPictures, TheSamePixelsWithLessFillInAWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  ExpectTheSamePicture(RenderSettings{.backend = RenderSettings::Backend::Window});
}

}  // namespace
