/*
 * Checks what texts, images and canvases put in the draw list, and that an animator can change
 * their colours. The tests set up widgets, run frames and read the list the null renderer was
 * given, so sizes there are in pixels after canvas scaling. Nothing is compared as a picture:
 * order, colour, fill and texture coordinates are read from the draw entries themselves.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

TEST(TextWidget, ShowsItsTextScaledToTheCanvasAndNothingWhenDisabled) {
  uitest::UiScene s(1280, 720);
  // Anchored to the top left corner, 20 units in and 20 down.
  GameObject* g = s.Widget("Score", {0, 1}, {20, -20}, {400, 80});
  auto* text = g->AddComponent<Text>("0", 60);
  text->outlineWidth = 3;
  text->alignment = TextAlign::MiddleLeft;
  text->setText("Damage 1520");
  s.e.RunFrame();
  EXPECT_EQ(text->text(), "Damage 1520");
  // Stops the test here if there is no text, since the next line takes the first one.
  ASSERT_TRUE(s.render->drawList().ShowsText("Damage 1520"));
  const TextDraw& d = s.render->drawList().texts().front();
  // The scale is 2/3, so the font comes to 40 pixels, the outline to 2 and the left edge to about
  // 13.3.
  const float k = 720.0f / 1080.0f;
  EXPECT_NEAR(d.fontPixels, 60 * k, 1e-3f);
  EXPECT_NEAR(d.outlinePixels, 3 * k, 1e-3f);
  EXPECT_NEAR(d.rectMin.x, 20 * k, 1e-3f);
  EXPECT_EQ(d.align, TextAlign::MiddleLeft);

  text->setEnabled(false);
  s.e.RunFrame();
  EXPECT_FALSE(s.render->drawList().ShowsText("Damage"));
  // Enabled again first, so that only the inactive object can be what hides the text now.
  text->setEnabled(true);
  g->SetActive(false);
  s.e.RunFrame();
  EXPECT_TRUE(s.render->drawList().AllTexts().empty());
}

TEST(ImageWidget, FillAmountIsClampedAndDrawnWithItsMethod) {
  uitest::UiScene s;
  auto* bar = s.Widget("Bar", {0.5f, 0}, {0, 50}, {600, 40})->AddComponent<Image>();
  bar->fillMethod = FillMethod::Horizontal;
  bar->setFillAmount(1.7f);
  EXPECT_EQ(bar->fillAmount(), 1.0f);
  bar->setFillAmount(-0.2f);
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  bar->setFillAmount(0.25f);
  bar->color = Color(0.2f, 0.8f, 0.2f, 1);
  s.e.RunFrame();
  // A partly filled image is still a single draw; the amount and method go along with it for the
  // renderer to apply.
  ASSERT_EQ(s.render->drawList().sprites().size(), 1u);
  const SpriteDraw& d = s.render->drawList().sprites().front();
  EXPECT_EQ(d.fill, FillMethod::Horizontal);
  EXPECT_EQ(d.fillAmount, 0.25f);
  EXPECT_EQ(d.color, bar->color);
  EXPECT_EQ(d.space, DrawSpace::Screen);
  EXPECT_EQ(d.sprite, nullptr);  // no sprite: a plain rectangle of its colour
}

TEST(ImageWidget, SlicedSpriteKeepsItsCornersAtAnySize) {
  // At this size a canvas unit is one pixel, so the 30 pixel border can be checked as it is.
  uitest::UiScene s(1920, 1080);
  auto sprite = Sprite::Create(SpriteRecipe::Box({100, 100}, Color::White(), 25).Sliced(30).Resolution(1));
  s.Widget("Panel", {0.5f, 0.5f}, {0, 0}, {600, 200})->AddComponent<Image>(sprite);
  s.e.RunFrame();
  const auto& pieces = s.render->drawList().sprites();
  // Three columns by three rows: widths 30, 540, 30 and heights 30, 140, 30.
  ASSERT_EQ(pieces.size(), 9u);
  for (const SpriteDraw& p : pieces) {
    // A border of 30 on a 100 wide sprite ends at 0.3 and starts again at 0.7 in texture
    // coordinates. The small margin allows for float rounding.
    bool cornerColumn = p.uvMax.x <= 0.3f + 1e-4f || p.uvMin.x >= 0.7f - 1e-4f;
    bool cornerRow = p.uvMax.y <= 0.3f + 1e-4f || p.uvMin.y >= 0.7f - 1e-4f;
    // Columns and rows are checked apart, because an edge piece keeps its size in one direction
    // and stretches in the other.
    if (cornerColumn) {
      EXPECT_NEAR(p.size.x, 30, 1e-3f);
    }
    if (cornerRow) {
      EXPECT_NEAR(p.size.y, 30, 1e-3f);
    }
  }
}

TEST(CanvasDrawing, ChildrenDrawOverParentsAndCanvasesInTheirOrder) {
  uitest::UiScene s;
  auto* back = s.Widget("Back", {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<Image>();
  auto* front = s.Widget("Front", {0.5f, 0.5f}, {0, 0}, {50, 50}, &back->gameObject())->AddComponent<Image>();
  GameObject* overlay = GameObject::Create("Overlay");
  overlay->AddComponent<Canvas>()->setSortingOrder(1);
  auto* top = s.Widget("Top", {0.5f, 0.5f}, {0, 0}, {10, 10}, overlay)->AddComponent<Image>();
  back->color = Color(1, 0, 0, 1);
  front->color = Color(0, 1, 0, 1);
  top->color = Color(0, 0, 1, 1);
  // Created last but on a lower canvas: drawn under the overlay.
  GameObject* under = GameObject::Create("Under");
  under->AddComponent<Canvas>()->setSortingOrder(-1);
  auto* low = s.Widget("Low", {0.5f, 0.5f}, {0, 0}, {10, 10}, under)->AddComponent<Image>();
  low->color = Color(1, 1, 0, 1);
  s.e.RunFrame();
  std::vector<Color> order;
  // Every widget has a colour of its own, so the list of colours tells which widget was drawn
  // when.
  for (const auto& item : s.render->drawList().items()) order.push_back(s.render->drawList().sprite(item).color);
  // Canvas -1 comes first, then the scene's canvas with the parent before its child, then canvas
  // 1, although canvas -1 was created last.
  EXPECT_EQ(order, (std::vector<Color>{low->color, back->color, front->color, top->color}));
}

}  // namespace

namespace {

TEST(WidgetColour, AnimatorsFadeImagesTextsAndSpritesThroughTheirColour) {
  uitest::UiScene s;
  // The shared scene has no animation system, so the test adds the one its animator needs.
  s.e.AddSystem<AnimationSystem>();
  GameObject* panel = s.Widget("Panel", {0.5f, 0.5f}, {0, 0}, {400, 300});
  auto* image = panel->AddComponent<Image>();
  auto* title = s.Widget("Title", {0.5f, 1}, {0, -40}, {300, 60}, panel)->AddComponent<Text>("Hello");
  auto* sprite = GameObject::Create("Sprite", panel)->AddComponent<SpriteRenderer>(Sprite::White());
  auto fade = std::make_shared<AnimationClip>("fade");
  // Tracks find their targets from the animator's object: this one fades the panel's own image,
  // the next two name children of the panel.
  fade->AddTrack("", AnimProperty::Alpha).Key(0, 1.0f).Key(1, 0.0f);
  fade->AddTrack("Title", AnimProperty::Color).Key(0, Color::White()).Key(1, Color(1, 0, 0, 1));
  fade->AddTrack("Sprite", AnimProperty::Alpha).Key(0, 1.0f).Key(1, 0.5f);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Fade", fade);
  panel->AddComponent<Animator>(controller);
  // Runs past the last keys at 1 second, so the values below are the end ones. The limit of 200
  // frames ends the wait if time does not get there.
  s.e.RunUntil([&] { return Time::time() >= 1.1; }, 200);
  EXPECT_NEAR(image->color.a, 0, 1e-4f);
  EXPECT_EQ(title->color, Color(1, 0, 0, 1));
  EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
  // The panel's image has faded out by now, but its alpha is not handed down, so the title is
  // still drawn.
  EXPECT_TRUE(s.render->drawList().ShowsText("Hello"));
}

}  // namespace
