/*
 * Draws map and backdrop pictures as stacks of simple shapes, with no image files. Each function
 * sizes its layers from the diameter or size it is given, adds them from back to front, and has
 * Sprite::Create make a sprite from the named recipe. Offsets and sizes are fractions of the
 * diameter, so proportions hold at any scale.
 */
#include "content/MapArt.h"

#include "content/ContentArt.h"
#include "platform/render/SpriteRecipe.h"

namespace game::mapart {

using engine::Color;
using engine::FlatLayer;
using engine::Shape;
using engine::ShapeLayer;
using engine::ShapeKind;
using engine::Sprite;
using engine::SpriteRecipe;
using engine::SpriteRef;
using engine::Vec2;

SpriteRef Barrel(float diameter, const std::string& material) {
  const Color c = art::MaterialColor(material);
  SpriteRecipe r = SpriteRecipe::Circle(diameter, c).Gradient(engine::Lighter(c, 0.12f), engine::Darker(c, 0.2f));
  // The barrel seen end on: a darker rim and a bung, so its rolling shows.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ring, .size = {diameter * 0.78f, diameter * 0.78f}, .radius = diameter * 0.07f},
                  engine::Darker(c, 0.3f)));
  // Set off centre on purpose: the ring looks the same at every angle, so this spot is what makes
  // the turning visible.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = {diameter * 0.18f, diameter * 0.12f},
                        .size = {diameter * 0.16f, diameter * 0.16f}},
                  engine::Darker(c, 0.4f)));
  return Sprite::Create(r.Resolution(96).Named("barrel " + material));
}

// "planet" has a recipe of its own; the other kinds share a disc, to which "sun" adds a halo and
// "moon" craters. An unknown kind is no error and gives the plain disc.
SpriteRef FarBody(const std::string& kind, Color color, float diameter) {
  const float d = diameter;
  if (kind == "planet") {
    SpriteRecipe r;
    // Twice as wide as the body to hold the ring: for a diameter of 4 the picture is 8 by 4 and
    // the ring 7.6 long.
    r.size = {d * 2.0f, d};
    r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .size = {d, d}}, color));
    // The ring seen nearly edge on: a tilted flat ellipse drawn as its outline alone.
    ShapeLayer ring = FlatLayer(Shape{.kind = ShapeKind::Ellipse, .size = {d * 1.9f, d * 0.42f}, .rotation = 12},
                                Color::Clear());
    ring.outline = engine::Lighter(color, 0.35f).WithAlpha(0.8f);
    // Given in pixels, so the line does not thicken with the diameter as the other parts do.
    ring.outlinePixels = 3;
    r.Add(ring);
    r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = {-d * 0.15f, d * 0.18f}, .size = {d * 0.3f, d * 0.2f}},
                    engine::Lighter(color, 0.15f)));
    return Sprite::Create(r.Resolution(48).Named("far planet"));
  }
  SpriteRecipe r;
  r.size = {d * 1.6f, d * 1.6f};
  // Added before the disc, which covers its middle and leaves a glow 0.3 of the diameter wide: 0.6
  // around a sun of diameter 2.
  if (kind == "sun") r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .size = {d * 1.6f, d * 1.6f}}, color.WithAlpha(0.25f)));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .size = {d, d}}, color));
  // The crater centres are fractions of the diameter. The farthest reaches about 0.28 + 0.09 =
  // 0.37 from the middle, inside the disc's radius of 0.5.
  if (kind == "moon")
    for (Vec2 c : {Vec2{-0.18f, 0.12f}, Vec2{0.2f, -0.1f}, Vec2{0.05f, 0.28f}})
      r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = c * d, .size = {d * 0.18f, d * 0.18f}},
                      engine::Darker(color, 0.12f)));
  return Sprite::Create(r.Resolution(48).Named("far " + kind));
}

// One flat colour with square corners has no detail to lose, so a very low resolution is enough
// even for a large backdrop.
SpriteRef LayerFill(Color color, Vec2 size) {
  return Sprite::Create(
      SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = size, .radius = 0}, size, color)
          .Resolution(2)
          .Named("backdrop fill"));
}

}  // namespace game::mapart
