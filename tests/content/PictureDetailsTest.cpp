// Small details of the pictures that a player reads at a glance, checked on the painted pixels:
// the padlock of a locked map or vehicle is closed.
#include <gtest/gtest.h>

#include <cmath>

#include "content/HomeArt.h"
#include "platform/render/Sprite.h"

namespace {

// Opacity (0..1) of a sprite's pixel at a point in its units, measured from its centre, y up.
float AlphaAt(const engine::Sprite& sprite, engine::Vec2 at) {
  const float ppu = static_cast<float>(sprite.pixelWidth() - 2) / sprite.size().x;
  const int i = static_cast<int>(std::floor((at.x + sprite.size().x / 2) * ppu + 1));
  const int j = static_cast<int>(std::floor((sprite.size().y / 2 - at.y) * ppu + 1));
  const size_t k = (static_cast<size_t>(j) * static_cast<size_t>(sprite.pixelWidth()) + static_cast<size_t>(i)) * 4;
  return static_cast<float>(sprite.pixels()[k + 3]) / 255.0f;
}

TEST(PictureDetails, ThePadlockIsClosed) {
  const engine::SpriteRef lock = game::homeart::IconLock();
  // The shackle arches over the body with both legs down in it; an open one has a free leg.
  for (engine::Vec2 shackle : {engine::Vec2{-11, 11}, engine::Vec2{0, 21}, engine::Vec2{11, 11}})
    EXPECT_GT(AlphaAt(*lock, shackle), 0.9f) << shackle.x << ", " << shackle.y;
  EXPECT_LT(AlphaAt(*lock, {0, 13}), 0.1f);  // the hole under the arch
}

}  // namespace
