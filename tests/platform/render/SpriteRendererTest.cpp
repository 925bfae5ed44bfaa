/*
 * Puts sprite renderers into a small scene and checks what they hand on. Two tests run frames and
 * read the render system's draw list, where pose, tint, flips and order have been worked out. The
 * other two read the renderer directly, its bounds and its look version, and need no frame. A
 * fixture supplies the engine, the render system and a main camera before each test adds its own
 * objects.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so objects and draw lists do not carry over. The
// engine member is constructed before SetUp adds the render system and the camera to it.
class SpriteRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render = e.AddSystem<RenderSystem>();
    GameObject::Create("Main Camera")->AddComponent<Camera>();
  }
  SpriteRenderer* Make(const char* name, Vec2 size, int order, GameObject* parent = nullptr) {
    auto sprite = Sprite::Create(SpriteRecipe::Box(size, Color::Hex(0x336699)).Named(name));
    return GameObject::Create(name, parent)->AddComponent<SpriteRenderer>(sprite, order);
  }
  Engine e;
  RenderSystem* render = nullptr;
};

// Expected pose, worked out: the parent at (2, 1) with scale 2 puts the child's local (1, 0) at x
// = 2 + 2 * 1 = 4, y = 1. The 1 by 0.5 box becomes 2 by 1, and the size stays positive although
// the x scale is negative. That mirroring is reported through flipX instead, where it cancels the
// renderer's own flip; flipY has nothing to cancel it and stays set.
TEST_F(SpriteRendererTest, DrawsAtTheWorldPoseWithScaleTintAndFlip) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().setPosition({2, 1, 0});
  parent->transform().setLocalScale({2, 2, 1});
  SpriteRenderer* r = Make("box", {1, 0.5f}, 3, parent);
  r->transform().setLocalPosition({1, 0, 0});
  r->transform().setLocalRotation(30);
  r->transform().setLocalScale({-1, 1, 1});  // mirrored by scale, then flipped back by flipX
  r->setFlipX(true);
  r->setFlipY(true);
  r->setColor(Color(1, 0, 0, 0.5f));
  e.RunFrame();

  ASSERT_EQ(render->drawList().items().size(), 1u);
  const SpriteDraw& d = render->drawList().sprite(render->drawList().items()[0]);
  EXPECT_EQ(d.sprite, r->sprite().get());
  EXPECT_NEAR(d.position.x, 4, 1e-4f);
  EXPECT_NEAR(d.position.y, 1, 1e-4f);
  EXPECT_NEAR(d.size.x, 2, 1e-4f);
  EXPECT_NEAR(d.size.y, 1, 1e-4f);
  EXPECT_NEAR(d.rotation, 30, 1e-4f);
  EXPECT_FALSE(d.flipX);
  EXPECT_TRUE(d.flipY);
  EXPECT_EQ(d.color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(d.sortingOrder, 3);
  EXPECT_EQ(d.space, DrawSpace::World);
}

// Six renderers are made and four are drawn, from order -2 up to 5. The two with order 0 keep the
// order in which they were made.
TEST_F(SpriteRendererTest, DrawsInSortingOrderAndSkipsDisabledOrInactive) {
  SpriteRenderer* front = Make("front", {1, 1}, 5);
  SpriteRenderer* back = Make("back", {1, 1}, -2);
  SpriteRenderer* middleA = Make("middle a", {1, 1}, 0);
  SpriteRenderer* middleB = Make("middle b", {1, 1}, 0);
  SpriteRenderer* off = Make("off", {1, 1}, 0);
  SpriteRenderer* hidden = Make("hidden", {1, 1}, 0);
  off->setEnabled(false);
  hidden->gameObject().SetActive(false);
  e.RunFrame();

  std::vector<const Sprite*> drawn;
  for (const auto& item : render->drawList().items()) drawn.push_back(render->drawList().sprite(item).sprite);
  std::vector<const Sprite*> expected = {back->sprite().get(), middleA->sprite().get(), middleB->sprite().get(),
                                         front->sprite().get()};
  EXPECT_EQ(drawn, expected);

  // Destroying only marks the object, so the count is checked after a second frame: four drawn
  // less this one leaves three.
  Object::Destroy(&front->gameObject());
  e.RunFrame();  // destroyed at the end of this frame: still drawn in it
  e.RunFrame();
  EXPECT_EQ(render->drawList().items().size(), 3u);
}

// With the pivot in the lower left corner, the 2 by 1 box at (1, 1) spans x 1..3 and y 1..2.
// Scaled by 1.5 it is 3 by 1.5, and a quarter turn swaps the sides, so it spans x -0.5..1 and y
// 1..4. The bounds follow the transform at once, without a frame in between.
TEST_F(SpriteRendererTest, BoundsFollowRotationScaleAndPivot) {
  auto sprite = Sprite::Create(SpriteRecipe::Box({2, 1}, Color::White()).Pivot({0, 0}));
  auto* r = GameObject::Create("pivoted")->AddComponent<SpriteRenderer>(sprite);
  r->transform().setPosition({1, 1, 0});
  Bounds b = r->bounds();
  EXPECT_NEAR(b.min().x, 1, 1e-4f);
  EXPECT_NEAR(b.min().y, 1, 1e-4f);
  EXPECT_NEAR(b.size.x, 2, 1e-4f);
  EXPECT_NEAR(b.size.y, 1, 1e-4f);
  r->transform().setRotation(90);  // the box now stands up, to the left of its pivot
  r->transform().setLocalScale({1.5f, 1.5f, 1});
  b = r->bounds();
  EXPECT_NEAR(b.size.x, 1.5f, 1e-4f);
  EXPECT_NEAR(b.size.y, 3, 1e-4f);
  EXPECT_NEAR(b.max().x, 1, 1e-4f);
  EXPECT_NEAR(b.min().y, 1, 1e-4f);
}

// A replay writer passes over renderers whose look version stands: every setter that changes
// something moves it (and the count of all changes), one that sets what is there does not.
TEST_F(SpriteRendererTest, ALookChangeMovesTheLookVersionAndASetterThatChangesNothingDoesNot) {
  SpriteRenderer* r = Make("look", {1, 1}, 2);
  const SpriteRef other = Sprite::Create(SpriteRecipe::Circle(0.5f, Color::White()).Named("other look"));
  const SpriteRef same = r->sprite();
  const Color tint = r->color();
  // The cases run in this order on one renderer, so each starts from what the ones before it left.
  // Setting flipX to false counts as no change because it comes before the case that sets it to
  // true.
  const struct {
    const char* what;
    std::function<void()> set;
    bool changes;
  } cases[] = {
      {"the same sprite", [&] { r->setSprite(same); }, false},
      {"another sprite", [&] { r->setSprite(other); }, true},
      {"the same colour", [&] { r->setColor(tint); }, false},
      {"the same colour through Colorable", [&] { static_cast<Colorable*>(r)->SetColor(tint); }, false},
      {"a new alpha through Colorable", [&] { static_cast<Colorable*>(r)->SetColor(tint.WithAlpha(0.5f)); }, true},
      {"flipX as it is", [&] { r->setFlipX(false); }, false},
      {"flipX", [&] { r->setFlipX(true); }, true},
      {"flipY", [&] { r->setFlipY(true); }, true},
      {"the same order", [&] { r->setSortingOrder(2); }, false},
      {"another order", [&] { r->setSortingOrder(-1); }, true},
  };
  for (const auto& c : cases) {
    // The second count is shared by all renderers, so both are read right before the setter. The
    // checks ask whether they moved, not by how much.
    const uint64_t version = r->lookVersion(), all = Renderer::lookChanges();
    c.set();
    EXPECT_EQ(r->lookVersion() != version, c.changes) << c.what;
    EXPECT_EQ(Renderer::lookChanges() != all, c.changes) << c.what;
  }
  // The values left at the end show that the setters also stored what they were given.
  EXPECT_EQ(r->sprite(), other);
  EXPECT_EQ(r->color().a, 0.5f);
  EXPECT_TRUE(r->flipX() && r->flipY());
  EXPECT_EQ(r->sortingOrder(), -1);
}

}  // namespace
