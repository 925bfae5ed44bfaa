#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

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

  Object::Destroy(&front->gameObject());
  e.RunFrame();  // destroyed at the end of this frame: still drawn in it
  e.RunFrame();
  EXPECT_EQ(render->drawList().items().size(), 3u);
}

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

}  // namespace
