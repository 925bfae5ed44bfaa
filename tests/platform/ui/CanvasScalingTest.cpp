/*
 * Checks where widgets land on screen for several window shapes, and how the canvas picks its
 * scale. Expected rectangles are worked out by hand in pixels from the top left, while anchors and
 * offsets are in canvas units with y upwards, so a widget's top is the window height minus its
 * offset and height. Layout is read straight after the widgets are built; only the last check of
 * the shape test needs a frame.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/WidgetPointer.h"

using namespace engine;

namespace {

struct Window {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  int width, height;
};

class CanvasScaling : public ::testing::TestWithParam<Window> {};

void ExpectRect(const ScreenRect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.min.x, x, 0.01f);
  EXPECT_NEAR(r.min.y, y, 0.01f);
  EXPECT_NEAR(r.size.x, w, 0.01f);
  EXPECT_NEAR(r.size.y, h, 0.01f);
}

TEST_P(CanvasScaling, AnchoredWidgetsKeepTheirPlaceAndTheReferenceAreaFits) {
  const Window win = GetParam();
  uitest::UiScene s(win.width, win.height);
  const float W = static_cast<float>(win.width), H = static_cast<float>(win.height);
  // The smaller ratio wins so that neither side overflows: 1024x768 gives min(0.533, 0.711), and
  // the design takes 1024x576 of it.
  const float k = std::min(W / 1920.0f, H / 1080.0f);
  EXPECT_NEAR(s.canvas->scaleFactor(), k, 1e-5f);

  GameObject* topRight = s.Widget("top right", {1, 1}, {-40, -40}, {120, 120});
  GameObject* bottomCentre = s.Widget("bottom centre", {0.5f, 0}, {0, 56}, {720, 76});
  GameObject* leftMiddle = s.Widget("left middle", {0, 0.5f}, {30, 0}, {200, 100});
  GameObject* reference = s.Widget("reference", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  GameObject* full = GameObject::Create("full", s.canvasObject);
  // The insets are left, bottom, right, top, as the expected rectangle shows: 40 down from the
  // top, 10 + 30 off the width, 20 + 40 off the height.
  full->AddComponent<RectTransform>()->Stretch(10, 20, 30, 40);
  GameObject* child = s.Widget("child", {0, 0}, {10, 10}, {50, 50}, topRight);

  // Corners and edges: the same distance (in canvas units) from the same screen edge.
  ExpectRect(WidgetScreenRect(*topRight), W - 160 * k, 40 * k, 120 * k, 120 * k);
  ExpectRect(WidgetScreenRect(*bottomCentre), W / 2 - 360 * k, H - 132 * k, 720 * k, 76 * k);
  ExpectRect(WidgetScreenRect(*leftMiddle), 30 * k, H / 2 - 50 * k, 200 * k, 100 * k);
  ExpectRect(WidgetScreenRect(*full), 10 * k, 40 * k, W - 40 * k, H - 60 * k);
  // Measured from the parent's bottom left corner at (W - 160k, 160k): 10 right, then 10 + 50 up
  // to its top.
  ExpectRect(WidgetScreenRect(*child), W - 150 * k, 100 * k, 50 * k, 50 * k);
  // The whole 1920x1080 design is on screen whatever the window's shape.
  ScreenRect ref = WidgetScreenRect(*reference);
  EXPECT_GE(ref.min.x, -0.01f);
  EXPECT_GE(ref.min.y, -0.01f);
  EXPECT_LE(ref.max().x, W + 0.01f);
  EXPECT_LE(ref.max().y, H + 0.01f);
  // One side must fill the window exactly, or a scale that is too small would pass the checks
  // above.
  EXPECT_TRUE(std::fabs(ref.size.x - W) < 0.01f || std::fabs(ref.size.y - H) < 0.01f);
  // What is drawn is where hit testing looks.
  s.e.RunFrame();
  EXPECT_EQ(topRight->GetComponent<RectTransform>()->screenRect().min, WidgetScreenRect(*topRight).min);
}

// The 16x9 windows have equal ratios, 4x3 and portrait are limited by their width, and 19_5x9 by
// its height.
INSTANTIATE_TEST_SUITE_P(Shapes, CanvasScaling,
                         ::testing::Values(Window{"16x9_720p", 1280, 720}, Window{"16x9_1080p", 1920, 1080},
                                           Window{"4x3", 1024, 768}, Window{"19_5x9", 2340, 1080},
                                           Window{"portrait", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasLayout, TransformOffsetAndScaleMoveAndScaleTheWidgetAndItsChildren) {
  uitest::UiScene s(1920, 1080);  // one pixel a canvas unit
  GameObject* panel = s.Widget("panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
  GameObject* child = s.Widget("child", {1, 1}, {0, 0}, {100, 50}, panel);
  panel->transform().setLocalPosition({300, 0, 0});  // an animator sliding it right
  panel->transform().setLocalScale({0.5f, 0.5f, 1});  // and popping it in, about its pivot
  ExpectRect(WidgetScreenRect(*panel), 960 + 300 - 100, 540 - 50, 200, 100);
  // The child's top right corner stays on the panel's, at (1360, 490), and its 100x50 is halved
  // along with the panel.
  ExpectRect(WidgetScreenRect(*child), 960 + 300 + 100 - 50, 540 - 50, 50, 25);
}

TEST(CanvasLayout, MatchWidthOrHeightBlendsTheScales) {
  // The width ratio is 1 and the height ratio 0.5, so the two ends of the blend differ.
  uitest::UiScene s(1920, 540);
  s.canvas->scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
  s.canvas->matchWidthOrHeight = 0;
  EXPECT_NEAR(s.canvas->scaleFactor(), 1.0f, 1e-5f);
  s.canvas->matchWidthOrHeight = 1;
  EXPECT_NEAR(s.canvas->scaleFactor(), 0.5f, 1e-5f);
  s.canvas->matchWidthOrHeight = 0.5f;
  // The blend is geometric: halfway between 1 and 0.5 is about 0.707, not the average 0.75.
  EXPECT_NEAR(s.canvas->scaleFactor(), std::sqrt(0.5f), 1e-5f);
}

}  // namespace
