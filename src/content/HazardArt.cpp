/*
 * Draws the hazards' pictures and two icons from shapes instead of image files. Each function
 * starts a recipe with a base shape, adds layers on top and passes it to Sprite::Create. Later
 * layers cover earlier ones, so the order of the Add calls is part of the picture. Positions are
 * measured from the sprite's middle, with x to the right and y up.
 */
#include "content/HazardArt.h"

#include <vector>

#include "platform/render/SpriteRecipe.h"

namespace game::hazardart {

namespace {
using engine::Color;
using engine::Shape;
using engine::ShapeKind;
using engine::ShapeLayer;
using engine::Sprite;
using engine::SpriteRecipe;
using engine::Vec2;

// Center and size are in the sprite's own units, but the outline is in pixels. The default of 0
// leaves the layer without one.
ShapeLayer Layer(ShapeKind kind, Vec2 center, Vec2 size, Color fill, float outline = 0) {
  ShapeLayer l;
  l.shape.kind = kind;
  l.shape.center = center;
  l.shape.size = size;
  l.fill = fill;
  l.outlinePixels = outline;
  return l;
}
}  // namespace

// All parts are shares of the size, so the design scales with the crate. At height 1 the upper
// band runs from 0.25 to 0.35 and the plate ends at 0.16, which leaves red showing between them.
engine::SpriteRef Crate(Vec2 size) {
  const float w = size.x, h = size.y;
  SpriteRecipe r = SpriteRecipe::Box(size, Color::Hex(0xE0312B), w * 0.12f)
                       .Gradient(Color::Hex(0xF0483A), Color::Hex(0xB81F1B))
                       .Resolution(120)
                       .Named("tnt crate");
  // Two yellow warning bands and a black label plate between them.
  r.Add(Layer(ShapeKind::RoundedBox, {0, h * 0.3f}, {w * 0.86f, h * 0.1f}, Color::Hex(0xFFC21A)));
  r.Add(Layer(ShapeKind::RoundedBox, {0, -h * 0.3f}, {w * 0.86f, h * 0.1f}, Color::Hex(0xFFC21A)));
  r.Add(Layer(ShapeKind::RoundedBox, {0, 0}, {w * 0.56f, h * 0.32f}, Color::Hex(0x2A1A14), 2));
  // The blast mark on the plate.
  ShapeLayer star;
  star.shape.kind = ShapeKind::Polygon;
  // The larger radius, 0.13 of the height, is below the plate's half height of 0.16, so the mark
  // stays within the plate from top to bottom.
  star.shape.points = engine::Shapes::Star(8, h * 0.13f, h * 0.06f);
  star.fill = Color::Hex(0xFF8A1E);
  r.Add(star);
  return Sprite::Create(r);
}

// Every spot ends within about a third of the diameter from the middle, well inside the edge at
// one half, so none sticks out of the round outline.
engine::SpriteRef Rock(float d) {
  SpriteRecipe r = SpriteRecipe::Circle(d, Color::Hex(0x5A4A44))
                       .Gradient(Color::Hex(0x7A6258), Color::Hex(0x3C302C))
                       .Resolution(110)
                       .Named("meteor rock");
  // Glowing cracks and craters.
  r.Add(Layer(ShapeKind::Ellipse, {-d * 0.16f, d * 0.12f}, {d * 0.26f, d * 0.2f}, Color::Hex(0x3A2E2A)));
  r.Add(Layer(ShapeKind::Ellipse, {d * 0.18f, -d * 0.14f}, {d * 0.2f, d * 0.16f}, Color::Hex(0x3A2E2A)));
  r.Add(Layer(ShapeKind::Ellipse, {d * 0.1f, d * 0.2f}, {d * 0.12f, d * 0.1f}, Color::Hex(0xFF7A1A)));
  r.Add(Layer(ShapeKind::Ellipse, {-d * 0.2f, -d * 0.18f}, {d * 0.1f, d * 0.08f}, Color::Hex(0xFF9A2A)));
  return Sprite::Create(r);
}

engine::SpriteRef Arrow(float length, float thickness) {
  // Shaft (the base), head and red fletching, pointing right.
  Shape shaft{.kind = ShapeKind::RoundedBox, .center = {-length * 0.05f, 0}, .size = {length * 0.8f, thickness * 0.55f}};
  // The canvas is 2.6 thicknesses high because the fletching, the widest part, spans 2.3; the rest
  // leaves room for outlines.
  SpriteRecipe r = SpriteRecipe::Flat(shaft, {length, thickness * 2.6f}, Color::Hex(0x9A6A3A))
                       .Outline(2)
                       .Resolution(110)
                       .Named("arrow");
  ShapeLayer head;
  head.shape.kind = ShapeKind::Polygon;
  const float hx = length * 0.5f, hl = length * 0.22f, hw = thickness * 1.1f;
  // Tip, upper corner, notch, lower corner. For a length of 2 the tip is at x 1, the corners at
  // 0.56 and the notch at about 0.65. The shaft reaches 0.7, so the head covers the joint.
  head.shape.points = {{hx, 0}, {hx - hl, hw}, {hx - hl * 0.8f, 0}, {hx - hl, -hw}};
  head.fill = Color::Hex(0x8C949C);
  head.outlinePixels = 2;
  r.Add(head);
  ShapeLayer fletch;
  fletch.shape.kind = ShapeKind::Polygon;
  const float fx = -length * 0.5f, fl = length * 0.2f, fw = thickness * 1.15f;
  // The same idea at the tail: for a length of 2 the outer corners are at x -1, the front point at
  // -0.6 and the notch at -0.86.
  fletch.shape.points = {{fx, fw}, {fx + fl, 0}, {fx, -fw}, {fx + fl * 0.35f, 0}};
  fletch.fill = Color::Hex(0xE0312B);
  fletch.outlinePixels = 2;
  r.Add(fletch);
  return Sprite::Create(r);
}

// Drawn with its openings on the right; HazardTemplates flips the picture for a launcher that
// faces left.
engine::SpriteRef Launcher() {
  SpriteRecipe r = SpriteRecipe::Box({1.4f, 2.4f}, Color::Hex(0x6E4A2C))
                       .Gradient(Color::Hex(0x8A5E38), Color::Hex(0x553820))
                       .Resolution(100)
                       .Named("arrow launcher");
  // Three openings, each with a red arrow shaft behind it. The shaft ends at x 0.3, just past the
  // opening's left edge at 0.28, so the two join without a gap.
  for (float y : {0.7f, 0.0f, -0.7f}) {
    r.Add(Layer(ShapeKind::Ellipse, {0.45f, y}, {0.34f, 0.34f}, Color::Hex(0x1E1410)));
    r.Add(Layer(ShapeKind::RoundedBox, {-0.1f, y}, {0.8f, 0.09f}, Color::Hex(0xE0312B)));
  }
  return Sprite::Create(r);
}

// The body is white because the particle systems choose the colour; only the small core has a tint
// of its own.
engine::SpriteRef Flame() {
  Shape s;
  s.kind = ShapeKind::Ellipse;
  s.size = {0.5f, 0.5f};
  SpriteRecipe r = SpriteRecipe::Flat(s, {0.5f, 0.5f}, Color::White()).Resolution(64).Named("blast flame");
  r.Add(Layer(ShapeKind::Ellipse, {0, 0}, {0.3f, 0.3f}, Color::Hex(0xFFF2C0)));
  return Sprite::Create(r);
}

// Plain white for the same reason as the flame, but with no core.
engine::SpriteRef Smoke() {
  Shape s;
  s.kind = ShapeKind::Ellipse;
  s.size = {0.5f, 0.5f};
  return Sprite::Create(SpriteRecipe::Flat(s, {0.5f, 0.5f}, Color::White()).Resolution(64).Named("blast smoke"));
}

// White of the eye, dark iris, then a small glint up and to the right. The canvas is square
// although the eye is only 0.62 high.
engine::SpriteRef ViewIcon() {
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ellipse, .size = {1.0f, 0.62f}}, {1.0f, 1.0f},
                                      Color::White())
                       .Resolution(64)
                       .Named("view icon");
  r.Add(Layer(ShapeKind::Ellipse, {0, 0}, {0.42f, 0.42f}, Color::Hex(0x2A3A4A)));
  r.Add(Layer(ShapeKind::Ellipse, {0.07f, 0.07f}, {0.12f, 0.12f}, Color::White()));
  return Sprite::Create(r);
}

engine::SpriteRef DoneIcon() {
  Shape tick;
  tick.kind = ShapeKind::Polygon;
  // One closed path around the tick: over the short arm, into the inner corner, up the long arm
  // and back by the lowest point. Swapping points would make the edges cross.
  tick.points = {{-0.42f, 0.02f}, {-0.26f, 0.16f}, {-0.1f, -0.02f}, {0.3f, 0.4f}, {0.44f, 0.26f}, {-0.1f, -0.32f}};
  return Sprite::Create(SpriteRecipe::Flat(tick, {1.0f, 1.0f}, Color::White()).Resolution(64).Named("done icon"));
}

}  // namespace game::hazardart
