/*
 * Drives one button with queued pointer input in a headless scene and checks the events it
 * reports, the way its face is drawn and which widget takes a hit. Queued input has no effect
 * until a frame runs, so the tests queue, run a frame, and then read the counters, the button's
 * state or the last draw list. The fixture counts the button's events before the first frame;
 * tests that add a label, a cover or a second canvas rely on later widgets lying over earlier
 * ones.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/WidgetPointer.h"

using namespace engine;

namespace {

class ButtonTest : public ::testing::Test {
 protected:
  uitest::UiScene s;
  // Built from s, so s has to be declared first. The 1280x720 window scales the canvas by 2/3,
  // which makes the button 200x100 pixels around (640, 360): x 540 to 740, y 310 to 410.
  uitest::UiScene::Counted b = s.MakeButton("Launch", {0.5f, 0.5f}, {0, 0}, {300, 150});
  void SetUp() override {
    // Done here and not while b is being built, because the listeners keep a reference to b.
    s.Count(b);
    // Gives FaceDraw a draw list to read before a test has sent any input.
    s.e.RunFrame();
  }
  // One pointer state per frame: two calls put a press and its release in different frames.
  void PointerAt(Vec2 p, bool down) {
    Input::state().QueuePointer(p, down);
    s.e.RunFrame();
  }
  Vec2 centre() const { return WidgetScreenCenter(*b.object); }
  // Holds only while the button is the last thing drawn. The result refers into the draw list, so
  // a test that compares two frames copies it first.
  const SpriteDraw& FaceDraw() const {
    const DrawList& list = s.render->drawList();
    return list.sprite(list.items().back());  // the edge first, then the face on top
  }
};

TEST_F(ButtonTest, PressAndReleaseOverItReportDownUpAndClickOnce) {
  PointerAt(centre(), true);
  EXPECT_EQ(b.downs, 1);
  EXPECT_TRUE(b.button->isPressed());
  EXPECT_EQ(b.ups + b.clicks, 0);
  s.e.RunFrames(10);  // held: nothing more
  EXPECT_EQ(b.downs, 1);
  // (680, 380) is still inside the button, so the release need not be at the point of the press.
  PointerAt(centre() + Vec2{40, 20}, false);
  EXPECT_EQ(b.ups, 1);
  EXPECT_EQ(b.clicks, 1);
  EXPECT_FALSE(b.button->isPressed());
  s.e.RunFrames(3);
  EXPECT_EQ(b.clicks, 1);
}

TEST_F(ButtonTest, ReleasedElsewhereIsReleaseWithoutClick) {
  PointerAt(centre(), true);
  PointerAt({5, 5}, false);
  EXPECT_EQ(b.downs, 1);
  EXPECT_EQ(b.ups, 1);
  EXPECT_EQ(b.clicks, 0);
  PointerAt({5, 5}, true);  // pressed elsewhere, released over the button: not a click either
  PointerAt(centre(), false);
  EXPECT_EQ(b.downs, 1);
  EXPECT_EQ(b.clicks, 0);
}

TEST_F(ButtonTest, NotInteractableReportsNothingAndLooksDisabled) {
  const Color normal = FaceDraw().color;
  b.button->interactable = false;
  EXPECT_FALSE(TapWidget(s.e, *b.object) && (b.downs + b.ups + b.clicks) > 0);
  EXPECT_EQ(b.downs + b.ups + b.clicks, 0);
  EXPECT_EQ(FaceDraw().color, b.button->disabledColor);
  EXPECT_NE(FaceDraw().color, normal);
  // Interactable again, it works; losing it while held cancels the release and the click.
  b.button->interactable = true;
  EXPECT_TRUE(TapWidget(s.e, *b.object));
  EXPECT_EQ(b.clicks, 1);
  PointerAt(centre(), true);
  b.button->interactable = false;
  PointerAt(centre(), false);
  // The tap gave one of each and the second press a second down. The last release came after
  // interactable was cleared, so ups and clicks stay at 1.
  EXPECT_EQ(b.downs, 2);
  EXPECT_EQ(b.ups, 1);
  EXPECT_EQ(b.clicks, 1);
}

TEST_F(ButtonTest, QuickTapInOneFrameStillClicks) {
  // Both changes reach the same frame, so looking only at the pointer's final state would miss the
  // press.
  Input::state().QueuePointer(centre(), true);
  Input::state().QueuePointer(centre(), false);
  s.e.RunFrame();
  EXPECT_EQ(b.downs, 1);
  EXPECT_EQ(b.clicks, 1);
}

TEST_F(ButtonTest, FaceSinksAndDarkensWhileHeld) {
  const SpriteDraw up = FaceDraw();
  PointerAt(centre(), true);
  const SpriteDraw held = FaceDraw();
  // Screen y grows downwards, so a larger y is a sunken face.
  EXPECT_GT(held.position.y, up.position.y);  // lower on screen
  EXPECT_EQ(held.color, b.button->pressedColor);
  PointerAt(centre(), false);
  EXPECT_EQ(FaceDraw().position.y, up.position.y);
}

TEST_F(ButtonTest, HoverTintsOnlyWhileThePointerIsOver) {
  Input::state().QueuePointerMove(centre());
  s.e.RunFrame();
  EXPECT_TRUE(b.button->isHovered());
  s.e.RunFrame();  // drawn with this frame's state
  EXPECT_EQ(FaceDraw().color, b.button->highlightedColor);
  Input::state().QueuePointerMove({1, 1});
  s.e.RunFrame();
  EXPECT_FALSE(b.button->isHovered());
}

TEST_F(ButtonTest, HoverFollowsTheWidgetsUnderAStillPointer) {
  // The pointer stays put; what lies under it changes: covered, uncovered, moved away, back,
  // disabled.
  Input::state().QueuePointerMove(centre());
  s.e.RunFrame();
  ASSERT_TRUE(b.button->isHovered());
  // Created after the button on the same canvas, so it lies over it, and its 400x400 units hide
  // all of the 300x150.
  GameObject* cover = s.Widget("Cover", {0.5f, 0.5f}, {0, 0}, {400, 400});
  cover->AddComponent<Image>();
  s.e.RunFrame();
  EXPECT_FALSE(b.button->isHovered());
  cover->SetActive(false);
  s.e.RunFrame();
  EXPECT_TRUE(b.button->isHovered());
  // 600 canvas units are 400 pixels here, so the button now starts at x 940, clear of the pointer
  // at 640.
  b.object->transform().setLocalPosition({600, 0, 0});
  s.e.RunFrame();
  EXPECT_FALSE(b.button->isHovered());
  b.object->transform().setLocalPosition({0, 0, 0});
  s.e.RunFrame();
  EXPECT_TRUE(b.button->isHovered());
  // The button component stays enabled; without its image there is nothing of it under the pointer
  // to hit.
  b.object->GetComponent<Image>()->setEnabled(false);
  s.e.RunFrame();
  EXPECT_FALSE(b.button->isHovered());
}

TEST_F(ButtonTest, TopmostWidgetTakesTheHitAndChildrenPressTheirButton) {
  // A label on the button passes the press to it; a panel drawn over it blocks it.
  GameObject* label = s.Widget("Label", {0.5f, 0.5f}, {0, 0}, {200, 80}, b.object);
  // The label covers the button's centre, where the tap lands, so the click counts only if the hit
  // goes up to the parent.
  label->AddComponent<Text>("GO")->raycastTarget = true;
  EXPECT_TRUE(TapWidget(s.e, *b.object));
  EXPECT_EQ(b.clicks, 1);

  GameObject* cover = s.Widget("Cover", {0.5f, 0.5f}, {0, 0}, {400, 400});
  cover->AddComponent<Image>();
  EXPECT_FALSE(TapWidget(s.e, *b.object));
  EXPECT_EQ(b.clicks, 1);
  EXPECT_EQ(UISystem::GraphicAt(centre()), cover->GetComponent<Image>());

  // A button over the cover, on a canvas drawn above, wins over both.
  GameObject* topCanvas = GameObject::Create("Top Canvas");
  topCanvas->AddComponent<Canvas>()->setSortingOrder(10);
  // Both orders are set, so 10 over 5 decides, not the order of creation.
  s.canvasObject->GetComponent<Canvas>()->setSortingOrder(5);
  uitest::UiScene::Counted top = s.MakeButton("Top", {0.5f, 0.5f}, {0, 0}, {100, 100}, topCanvas);
  s.Count(top);
  EXPECT_TRUE(TapWidget(s.e, *top.object));
  EXPECT_EQ(top.clicks, 1);
  cover->SetActive(false);
  top.object->SetActive(false);
  EXPECT_TRUE(TapWidget(s.e, *b.object));
  EXPECT_EQ(b.clicks, 2);
}

TEST_F(ButtonTest, ClickListenersMayDestroyTheButtonAndOperationsAreCalledByName) {
  struct Flow : Component {
    int resets = 0;
    void Awake() override { RegisterOperation("click_Reset", [this] { ++resets; }); }
  };
  auto* flow = GameObject::Create("Flow")->AddComponent<Flow>();
  b.button->onClick.AddOperation(flow, "click_Reset");
  // Added last, after the counter and the operation. The counts live in the fixture, so they can
  // still be read once the button is gone.
  b.button->onClick.AddListener([this] { Object::Destroy(b.object); });
  EXPECT_TRUE(TapWidget(s.e, *b.object));
  EXPECT_EQ(flow->resets, 1);
  EXPECT_EQ(b.clicks, 1);
  s.e.RunFrames(2);
  // The centre is written out because centre() would read the destroyed object.
  EXPECT_EQ(UISystem::GraphicAt({640, 360}), nullptr);
}

}  // namespace
