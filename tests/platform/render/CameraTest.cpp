/*
 * Checks the camera's conversion between world and screen coordinates for several screen sizes,
 * zooms and eye positions, then how the main camera is chosen. Each test builds its own Engine
 * before creating objects. The first also adds a RenderSystem, whose screen size the camera reads
 * for its pixel dimensions.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

using namespace engine;

namespace {

struct View {
  int width, height;
  float orthographicSize;
  Vec2 eye;
};

class CameraTest : public ::testing::TestWithParam<View> {};

TEST_P(CameraTest, WorldAndScreenRoundTripAndFrameTheView) {
  const View v = GetParam();
  Engine e;
  e.AddSystem<RenderSystem>()->SetScreenSize(v.width, v.height);
  GameObject* g = GameObject::Create("Main Camera");
  g->transform().setPosition({v.eye.x, v.eye.y, -10});
  auto* cam = g->AddComponent<Camera>();
  cam->orthographicSize = v.orthographicSize;

  EXPECT_EQ(cam->pixelWidth(), v.width);
  EXPECT_EQ(cam->pixelHeight(), v.height);
  // The eye is the centre of the screen; orthographicSize above it is the top edge (y down).
  Vec2 centre = cam->WorldToScreen(v.eye);
  EXPECT_NEAR(centre.x, v.width / 2.0f, 1e-3f);
  EXPECT_NEAR(centre.y, v.height / 2.0f, 1e-3f);
  // World y points up and screen y points down, so moving up by orthographicSize lands on row 0.
  EXPECT_NEAR(cam->WorldToScreen(v.eye + Vec2{0, v.orthographicSize}).y, 0.0f, 1e-3f);
  Bounds view = cam->viewBounds();
  EXPECT_NEAR(view.size.y, 2 * v.orthographicSize, 1e-4f);
  // The height is fixed by orthographicSize and the width follows the screen's shape: at 1280x720
  // with size 5 the view is 10 high and about 17.78 wide.
  EXPECT_NEAR(view.size.x / view.size.y, static_cast<float>(v.width) / v.height, 1e-4f);
  EXPECT_NEAR(cam->WorldToScreen(view.max()).x, static_cast<float>(v.width), 1e-2f);

  for (Vec2 p : {Vec2{0, 0}, Vec2{3.5f, -2.25f}, Vec2{-40, 17}, v.eye + Vec2{0.01f, 0.02f}}) {
    Vec2 back = cam->ScreenToWorld(cam->WorldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
  for (Vec2 s : {Vec2{0, 0}, Vec2{17, 503}, Vec2{static_cast<float>(v.width), static_cast<float>(v.height)}}) {
    Vec2 back = cam->WorldToScreen(cam->ScreenToWorld(s));
    EXPECT_NEAR(back.x, s.x, 1e-2f);
    EXPECT_NEAR(back.y, s.y, 1e-2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Views, CameraTest,
                         ::testing::Values(View{1280, 720, 5, {0, 0}}, View{1920, 1080, 5.4f, {12.5f, -3}},
                                           View{1024, 768, 8, {-100, 40}}, View{2340, 1080, 3, {0.5f, 0.5f}}),
                         [](const auto& info) {
                           // These names must be unique within the suite, so two views with the
                           // same screen size would clash.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(CameraMain, PrefersTheTaggedCameraAndSkipsInactiveOnes) {
  Engine e;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = GameObject::Create("A")->AddComponent<Camera>();
  auto* tagged = GameObject::Create("B")->AddComponent<Camera>();
  // With no tag set, the untagged first camera serves as the fallback.
  EXPECT_EQ(Camera::main(), first);
  tagged->gameObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  // An inactive camera is passed over even though it still carries the tag.
  tagged->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), first);
}

}  // namespace
