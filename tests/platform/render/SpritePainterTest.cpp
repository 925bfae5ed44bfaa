// Sprites painted ahead on the painter's thread are the same pixels as those painted on demand,
// also when the frame loop asks for one while the painter is at it.
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/SpritePainter.h"
#include "platform/render/SpriteRasterizer.h"

using namespace engine;

namespace {

TEST(SpritePainter, PaintsAheadWhatTheFrameLoopWouldPaintTheSame) {
  std::vector<SpriteRecipe> recipes;
  std::vector<SpriteRef> ahead;
  for (int i = 0; i < 12; ++i) {
    recipes.push_back(SpriteRecipe::Box({2.0f + 0.013f * static_cast<float>(i), 1}, Color::Hex(0x40A0E0)));
    ahead.push_back(Sprite::Create(recipes.back()));
  }
  SpritePainter painter;
  painter.Paint(ahead);
  ahead[11]->pixels();  // asked for meanwhile: painted once, by whichever side is first
  painter.Finish();
  for (size_t i = 0; i < ahead.size(); ++i) {
    EXPECT_TRUE(ahead[i]->painted());
    EXPECT_EQ(ahead[i]->pixels(), RasterizeRecipe(recipes[i]).rgba);
  }
}

TEST(SpritePainter, StopsWithWorkLeftWhenDestroyed) {
  std::vector<SpriteRef> many;
  for (int i = 0; i < 40; ++i)
    many.push_back(Sprite::Create(SpriteRecipe::Circle(3.0f + 0.01f * static_cast<float>(i), Color::White())));
  { SpritePainter painter; painter.Paint(many); }  // joins without painting them all
  for (const SpriteRef& s : many) EXPECT_FALSE(s->pixels().empty());
}

}  // namespace
