// The clear pixels round a painted shape carry the shape's colour, so a texture scaled up with a
// linear filter fades its edge out in its own colour instead of through a dark fringe (which
// showed every texel as a step along a backdrop's skyline).
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"

using namespace engine;

TEST(SpriteEdge, ClearPixelsBesideTheShapeTakeItsColour) {
  const Color fill = Color::Hex(0xB7CBD9);
  auto s = Sprite::Create(
      SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {0.5f, 1}, .radius = 0}, {1, 1}, fill).Resolution(20));
  const int w = s->pixelWidth(), y = s->pixelHeight() / 2;
  auto at = [&](int x) { return &s->pixels()[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4]; };
  int x = 0;
  while (x < w && at(x)[3] == 0) ++x;  // the first painted pixel of the middle row
  ASSERT_GT(x, 1);
  ASSERT_LT(x, w / 2);
  const uint8_t* beside = at(x - 1);
  EXPECT_EQ(beside[3], 0);
  EXPECT_NEAR(beside[0], 0xB7, 2);
  EXPECT_NEAR(beside[1], 0xCB, 2);
  EXPECT_NEAR(beside[2], 0xD9, 2);
  const uint8_t* far = at(0);  // out of reach of the filter: left alone
  EXPECT_EQ(far[0] + far[1] + far[2] + far[3], 0);
}
