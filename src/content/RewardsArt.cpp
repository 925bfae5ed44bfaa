/*
 * Draws the reward widgets' sprites in code, from shape recipes instead of image files. Each
 * function stacks layers on a base recipe, back to front, and hands the result to Make, which sets
 * the resolution and the name and creates the sprite. Nothing is kept here, so a caller that needs
 * a sprite again should hold on to the one it got. Positions are offsets from the sprite's centre
 * with y up.
 */
#include "content/RewardsArt.h"

#include <vector>

#include "platform/render/SpriteRecipe.h"

using engine::Color;
using engine::Shape;
using engine::ShapeKind;
using engine::ShapeLayer;
using engine::Sprite;
using engine::SpriteRecipe;
using engine::SpriteRef;
using engine::Vec2;

namespace game::rewardsart {
namespace {
// One pixel per unit, because these shapes are measured in canvas units.
SpriteRef Make(SpriteRecipe r, const char* name) { return Sprite::Create(r.Resolution(1).Named(name)); }

ShapeLayer Box(Vec2 center, Vec2 size, Color fill, float radius, float outline = 4) {
  ShapeLayer l;
  l.shape = Shape{.kind = ShapeKind::RoundedBox, .center = center, .size = size, .radius = radius};
  l.fill = fill;
  l.gradient = true;
  l.fillBottom = engine::Darker(fill, 0.18f);
  l.outlinePixels = outline;
  l.outline = Color::Hex(0x3B1F1F);
  l.highlight = 0.25f;
  return l;
}
}  // namespace

SpriteRef GiftBox() {
  const Color red = Color::Hex(0xE5484D), gold = Color::Hex(0xFFC93C);
  // The base is a clear 200 x 200 field that only fixes the sprite's size; what is seen comes from
  // the layers added below.
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {1, 1}, .radius = 0}, {200, 200},
                                      Color::Clear());
  // The box spans y -90 to 34 and the lid 22 to 66, so the lid must come later to cover the box's
  // top 12 units.
  r.Add(Box({0, -28}, {150, 124}, red, 14));   // the box
  r.Add(Box({0, 44}, {176, 44}, red, 12));     // its lid
  r.Add(Box({0, -28}, {30, 124}, gold, 4, 3)); // ribbon down the box
  r.Add(Box({0, 44}, {34, 44}, gold, 4, 3));   // and over the lid
  // The bow: two loops and a knot.
  ShapeLayer loop;
  loop.shape = Shape{.kind = ShapeKind::Ellipse, .center = {-28, 80}, .size = {58, 34}, .rotation = 25};
  loop.fill = gold;
  loop.outlinePixels = 3;
  loop.outline = Color::Hex(0x7A4D00);
  r.Add(loop);
  loop.shape.center = {28, 80};
  loop.shape.rotation = -25;
  r.Add(loop);
  // The copy keeps the loops' gold fill and brown outline, while assigning a whole new shape drops
  // their 25 degree tilt.
  ShapeLayer knot = loop;
  knot.shape = Shape{.kind = ShapeKind::Ellipse, .center = {0, 74}, .size = {26, 24}};
  r.Add(knot);
  return Make(r, "reward gift box");
}

SpriteRef Sunburst() {
  SpriteRecipe r = SpriteRecipe::Flat(
      Shape{.kind = ShapeKind::Polygon, .points = engine::Shapes::Star(14, 300, 70)}, {600, 600},
      Color(1.0f, 0.92f, 0.55f, 0.55f));
  ShapeLayer glow;
  glow.shape = Shape{.kind = ShapeKind::Ellipse, .size = {260, 260}};
  glow.fill = glow.fillBottom = Color(1.0f, 0.97f, 0.8f, 0.6f);
  r.Add(glow);
  return Make(r, "reward sunburst");
}

SpriteRef BarTrack() {
  // The slice border equals the corner radius of 12, so stretching the bar lengthens only the 36
  // units between its round ends.
  return Make(SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {60, 24}, .radius = 12}, {60, 24},
                                 Color(0.1f, 0.1f, 0.14f, 0.55f))
                  .Sliced(12),
              "reward bar track");
}

SpriteRef BarFill() {
  return Make(SpriteRecipe::Box({60, 24}, Color::Hex(0xFFC93C), 12)
                  .Gradient(Color::Hex(0xFFE27A), Color::Hex(0xF0A500))
                  .Outline(2, Color::Hex(0x7A4D00))
                  .Sliced(12),
              "reward bar fill");
}

SpriteRef Badge() {
  return Make(SpriteRecipe::Circle(56, Color::Hex(0xE5484D)).Outline(4, Color::Hex(0xFFFFFF)), "reward badge");
}

}  // namespace game::rewardsart
