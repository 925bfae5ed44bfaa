#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/Sprite.h"

using namespace engine;

namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba PixelAt(const Sprite& s, float u, float v) {  // u, v: 0..1 from the top left
  int x = std::min(s.pixelWidth() - 1, static_cast<int>(u * s.pixelWidth()));
  int y = std::min(s.pixelHeight() - 1, static_cast<int>(v * s.pixelHeight()));
  const uint8_t* p = &s.pixels()[(static_cast<size_t>(y) * s.pixelWidth() + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(SpriteRecipe, SameRecipeGivesTheSameSpriteAndAnyChangeANewOne) {
  auto a = Sprite::Create(SpriteRecipe::Box({1, 1}, Color::Hex(0xFF0000)));
  auto b = Sprite::Create(SpriteRecipe::Box({1, 1}, Color::Hex(0xFF0000)));
  auto c = Sprite::Create(SpriteRecipe::Box({1, 1}, Color::Hex(0xFF0000)).Outline(1));
  auto d = Sprite::Create(SpriteRecipe::Box({1, 1.01f}, Color::Hex(0xFF0000)));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, d);
  EXPECT_EQ(a->pixelWidth(), 102);  // 100 pixels a unit plus a transparent pixel on each side
  EXPECT_EQ(a->size(), Vec2(1, 1));
}

TEST(SpriteRecipe, RoundedBoxHasFillDarkerOutlineAndTransparentCorners) {
  const Color fill = Color::Hex(0x40A0E0);
  auto s = Sprite::Create(SpriteRecipe::Box({2, 1}, fill).Highlight(0).Outline(4));
  Rgba centre = PixelAt(*s, 0.5f, 0.55f);
  EXPECT_NEAR(centre.r, 0x40, 2);
  EXPECT_NEAR(centre.g, 0xA0, 2);
  EXPECT_NEAR(centre.b, 0xE0, 2);
  EXPECT_EQ(centre.a, 255);
  Rgba edge = PixelAt(*s, 0.5f, 2.5f / s->pixelHeight());  // inside the outline band at the top
  EXPECT_EQ(edge.a, 255);
  EXPECT_LT(edge.g, centre.g - 40);
  EXPECT_EQ(PixelAt(*s, 0.005f, 0.01f).a, 0);  // the rounded corner leaves the corner empty
  EXPECT_EQ(PixelAt(*s, 0, 0.5f).a, 0);        // the transparent margin
}

TEST(SpriteRecipe, GradientRunsFromTopToBottom) {
  auto s = Sprite::Create(SpriteRecipe::Box({1, 1}, Color::White()).Highlight(0).Outline(0)
                              .Gradient(Color::Hex(0xFF0000), Color::Hex(0x0000FF)));
  Rgba top = PixelAt(*s, 0.5f, 0.1f), bottom = PixelAt(*s, 0.5f, 0.9f);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 55);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 55);
}

TEST(SpriteRecipe, TargetMarkAlternatesItsQuarters) {
  const Color black = Color::Hex(0x111111), yellow = Color::Hex(0xFFD21F);
  auto s = Sprite::Create(SpriteRecipe::Circle(1, Color::Hex(0x808080)).Highlight(0).TargetMark({0, 0}, 0.8f, black, yellow));
  Rgba upperRight = PixelAt(*s, 0.7f, 0.3f), upperLeft = PixelAt(*s, 0.3f, 0.3f);
  Rgba lowerLeft = PixelAt(*s, 0.3f, 0.7f), lowerRight = PixelAt(*s, 0.7f, 0.7f);
  EXPECT_GT(upperRight.r, 240);
  EXPECT_GT(lowerLeft.r, 240);
  EXPECT_LT(upperLeft.r, 30);
  EXPECT_LT(lowerRight.r, 30);
  Rgba rim = PixelAt(*s, 0.5f, 0.03f);  // outside the mark: the grey base
  EXPECT_NEAR(rim.g, 0x80 * 0.65, 20);   // its darker outline
}

TEST(SpriteRecipe, PolygonCoversItsInsideOnly) {
  auto s = Sprite::Create(SpriteRecipe::Polygon({{-1, -1}, {1, -1}, {0, 1}}, Color::White(), 0).Outline(0).Highlight(0));
  EXPECT_EQ(PixelAt(*s, 0.5f, 0.6f).a, 255);
  EXPECT_EQ(PixelAt(*s, 0.1f, 0.2f).a, 0);  // left of the slanted side
  EXPECT_EQ(PixelAt(*s, 0.9f, 0.2f).a, 0);
}

TEST(SpriteRecipe, PolygonLayersAreDrawnWholeToTheirCorners) {
  // A basket with slanted sides over a plain base, its corners at the sprite's edges: the layer's
  // default rounding (none) must not clip it.
  ShapeLayer basket = FlatLayer(Shape{.kind = ShapeKind::Polygon, .points = {{-1, 0.5f}, {1, 0.5f}, {0.6f, -0.5f}, {-0.6f, -0.5f}}},
                                Color::Hex(0xFF0000));
  auto s = Sprite::Create(SpriteRecipe::Flat(Shape{.size = {2, 1}}, {2, 1}, Color::Clear()).Add(basket));
  EXPECT_GT(PixelAt(*s, 0.02f, 0.04f).a, 200);  // the upper corners, where the sides slant out
  EXPECT_GT(PixelAt(*s, 0.98f, 0.04f).a, 200);
  EXPECT_GT(PixelAt(*s, 0.22f, 0.95f).a, 200);  // the lower corners
  EXPECT_EQ(PixelAt(*s, 0.05f, 0.95f).a, 0);    // outside the slanted side
}

TEST(SpriteRecipe, TurnedLayersAreDrawnToTheirEnds) {
  // A long thin plank turned 45 degrees: scanned over its own turned box, its ends stay whole.
  ShapeLayer plank = FlatLayer(Shape{.size = {3.6f, 0.2f}, .radius = 0, .rotation = 45}, Color::White());
  auto s = Sprite::Create(SpriteRecipe::Flat(Shape{.size = {3, 3}}, {3, 3}, Color::Clear()).Add(plank));
  const float end = 0.5f + 1.7f / 3 * 0.7071f;  // 1.7 units along the plank, as a share of the side
  EXPECT_EQ(PixelAt(*s, end, 1 - end).a, 255);  // upper right end
  EXPECT_EQ(PixelAt(*s, 1 - end, end).a, 255);  // lower left end
  EXPECT_EQ(PixelAt(*s, 0.8f, 0.8f).a, 0);      // beside it
}

TEST(SpriteRecipe, PixelsArePaintedWhenFirstAskedFor) {
  auto s = Sprite::Create(SpriteRecipe::Box({0.77f, 0.5f}, Color::Hex(0x336699)));
  EXPECT_FALSE(s->painted());
  EXPECT_EQ(s->pixelWidth(), 79);  // the size is known before painting
  EXPECT_EQ(s->pixels().size(), static_cast<size_t>(s->pixelWidth() * s->pixelHeight() * 4));
  EXPECT_TRUE(s->painted());
  auto t = Sprite::Create(SpriteRecipe::Box({0.78f, 0.5f}, Color::Hex(0x336699)));
  auto u = Sprite::Create(SpriteRecipe::Box({0.79f, 0.5f}, Color::Hex(0x336699)));
  Sprite::PaintAll({t.get(), u.get(), t.get(), nullptr});
  EXPECT_TRUE(t->painted() && u->painted());
  EXPECT_EQ(PixelAt(*t, 0.5f, 0.5f).a, 255);
}

// A replay names sprites by key; a run that never built them makes them from the key alone.
TEST(SpriteRecipe, AKeyGivesBackItsRecipe) {
  const SpriteRecipe recipes[] = {
      SpriteRecipe::Box({1.3333f, 0.5f}, Color::Hex(0xB07A45), 0.1f).Gradient(Color::Hex(0xC98D55), Color::Hex(0x8E5E33)),
      SpriteRecipe::Circle(0.52f, Color::Hex(0xFFD21F)).TargetMark({0.01f, -0.02f}, 0.3f).Pivot({0.5f, 0.1f}),
      SpriteRecipe::Polygon(Shapes::Star(5, 0.6f, 0.25f), Color(0.2f, 0.4f, 0.6f, 0.8f), 0.05f).Resolution(64),
      SpriteRecipe::Ring(1.0f / 3, 0.07f, Color::Hex(0x336699)).Outline(2, Color::Hex(0x111111)).Sliced(0.2f),
      SpriteRecipe::Capsule({0.3f, 1.1f}, Color::Hex(0x44AA44)).Highlight(0).Add(
          FlatLayer(Shape{.kind = ShapeKind::Polygon, .rotation = 33.3f, .points = {{0, 0}, {0.1f, 0}, {0, 0.1f}}},
                    Color::White())),
      SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ellipse, .size = {2, 1}}, {2, 1}, Color::Clear()),
  };
  for (const SpriteRecipe& original : recipes) {
    const std::string key = original.Key();
    SpriteRecipe made;
    ASSERT_TRUE(SpriteRecipe::FromKey(key, made)) << key;
    EXPECT_EQ(made.Key(), key);
    ASSERT_EQ(made.layers.size(), original.layers.size());
    EXPECT_EQ(made.layers.back().shape.points.size(), original.layers.back().shape.points.size());
    // The same picture, to the key's five digits.
    auto a = Sprite::Create(original);
    Sprite b(made);
    ASSERT_EQ(b.pixelWidth(), a->pixelWidth());
    ASSERT_EQ(b.pixelHeight(), a->pixelHeight());
    int worst = 0;
    for (size_t i = 0; i < a->pixels().size(); ++i) worst = std::max(worst, std::abs(a->pixels()[i] - b.pixels()[i]));
    EXPECT_LE(worst, 2) << key;
  }
  SpriteRecipe unused;
  for (const char* bad : {"", "1,1,100,0.5,0.5,0,|9", "1,1,100,0.5,0.5,0,|0,0,", "1,1,100,0.5", "x,1,100,0.5,0.5,0,",
                          "1,1,100,0.5,0.5,0,|00,0,1,1,-1,0,360,;1,1,1,1,x"})
    EXPECT_FALSE(SpriteRecipe::FromKey(bad, unused)) << bad;
}

}  // namespace
