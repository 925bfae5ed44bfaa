/*
 * Paints the demo's sprites from code, with no image files. Each function starts a recipe with a
 * base shape, adds a gradient, marks or further layers, names it and passes it to Sprite::Create.
 * Layers are added from back to front, so their order is part of the picture. Positions are
 * measured from the sprite's centre with y pointing up. Scene pieces are a few units in size,
 * while the bars, icons and timer ring are sized in tens or hundreds and use a resolution of 1.
 */
#include "content/demo/DemoArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Color;
using engine::FlatLayer;
using engine::Shape;
using engine::ShapeKind;
using engine::ShapeLayer;
using engine::Sprite;
using engine::SpriteRecipe;
using engine::SpriteRef;
using engine::Vec2;

namespace game::demo {
namespace {
// The head, torso and limbs share this base colour and also repeat the same two gradient colours,
// so a new dummy colour has to be changed in all three functions.
const Color kDummyYellow = Color::Hex(0xFFD21F);
const Color kJointBlack = Color::Hex(0x1C1C1C);
const Color kWood = Color::Hex(0xB07A45);
}  // namespace

// Radius 0 keeps the corners square, so the backdrop fills its rectangle to the edges.
SpriteRef Sky() {
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {64, 16}, .radius = 0},
                                           {64, 16}, Color::Hex(0x4FA9EA))
                            .Gradient(Color::Hex(0x4FA9EA), Color::Hex(0xD4F1FF))
                            .Resolution(8)
                            .Named("sky"));
}

// Variant 0 uses its own wave and colour. Any other value uses the longer wave and the second
// colour, and the number itself shifts both sines, so variants 1 and 2 differ in outline but not
// in colour.
SpriteRef Hills(unsigned variant) {
  std::vector<Vec2> pts;
  const float w = 24, h = 3;
  pts.push_back({-w / 2, -h / 2});
  // The outline runs from the bottom left corner along the ridge to the bottom right. The loop
  // includes both ends: 25 points, one unit apart, from x = -12 to 12.
  for (int i = 0; i <= 24; ++i) {
    float x = -w / 2 + w * static_cast<float>(i) / 24.0f;
    // The ridge swings around 0.6 by at most 1.3, so it never drops below -0.7 and stays clear of
    // the base at -1.5. At x = 0, variant 0 gives 0.6 and variant 1 about -0.56.
    float y = h / 2 - 0.9f - 0.8f * std::sin(x * (variant ? 0.55f : 0.8f) + static_cast<float>(variant)) -
              0.5f * std::sin(x * 1.7f + 1.3f * static_cast<float>(variant));
    // The sum can reach 1.9, above the sprite's top edge at 1.5, so such peaks are cut flat there.
    pts.push_back({x, std::min(y, h / 2)});
  }
  pts.push_back({w / 2, -h / 2});
  Color c = variant ? Color::Hex(0x7CC3A4) : Color::Hex(0x9AD3C0);
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::Polygon, .size = {w, h}, .radius = 0, .points = pts},
                                           {w, h}, c)
                            .Resolution(40)
                            .Named("hills"));
}

SpriteRef CityBlock(float width, float height) {
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {width, height}, .radius = 0.08f},
                                      {width, height}, Color::Hex(0xA9CBE0));
  // Windows are laid from the top left, 0.6 apart down and 0.5 across, and the limits keep them
  // inside the walls. A block 2 wide and 3 high gets rows at 1.05, 0.45, -0.15 and -0.75 and
  // columns at -0.65, -0.15 and 0.35: twelve windows. A block no higher than 0.85 or no wider than
  // 0.55 gets none.
  for (float y = height / 2 - 0.45f; y > -height / 2 + 0.4f; y -= 0.6f)
    for (float x = -width / 2 + 0.35f; x < width / 2 - 0.2f; x += 0.5f)
      r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {x, y}, .size = {0.22f, 0.3f}, .radius = 0.04f},
                      Color::Hex(0xC4DDEC)));
  return Sprite::Create(r.Resolution(40).Named("city"));
}

SpriteRef Ground(float width) {
  SpriteRecipe r = SpriteRecipe::Box({width, 3.0f}, Color::Hex(0x9A918A), 0.3f)
                       .Gradient(Color::Hex(0xA39A92), Color::Hex(0x6E6660));
  // The dark strip spans y = 1.26 to 1.46, just under the top edge at 1.5, and stops 0.07 short of
  // each side. The width must therefore be well above 0.14.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, 1.36f}, .size = {width - 0.14f, 0.2f}, .radius = 0.1f},
                  Color::Hex(0x5F5852)));
  return Sprite::Create(r.Resolution(40).Named("ground"));
}

// A right triangle that climbs from left to right: 1.4 up over 3.6 along, about 21 degrees. A
// collider meant to match it needs the same three corners.
SpriteRef Ramp() {
  return Sprite::Create(
      SpriteRecipe::Polygon({{-1.8f, -0.7f}, {1.8f, -0.7f}, {1.8f, 0.7f}}, kWood, 0.06f)
          .Gradient(Color::Hex(0xC48A52), Color::Hex(0x8C5D33))
          .Named("ramp"));
}

SpriteRef Crate() {
  SpriteRecipe r = SpriteRecipe::Box({1, 1}, kWood).Gradient(Color::Hex(0xC98D55), Color::Hex(0x8E5E33));
  // The fill is fully transparent, so only the outline shows, as a frame on the boards.
  ShapeLayer inner = FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .size = {0.64f, 0.64f}, .radius = 0.08f},
                               Color(0, 0, 0, 0));
  inner.outlinePixels = 4;
  inner.outline = Color::Hex(0x7A4F2A);
  r.Add(inner);
  // The diagonal brace reaches 0.43 from the centre, and the frame's rounded corner lies at about
  // 0.42, so the two meet.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .size = {0.86f, 0.1f}, .radius = 0.05f, .rotation = 45},
                  Color::Hex(0x7A4F2A)));
  return Sprite::Create(r.Named("crate"));
}

SpriteRef ExplosiveCrate() {
  SpriteRecipe r = SpriteRecipe::Box({1, 1}, Color::Hex(0xE8402F)).Gradient(Color::Hex(0xF25A3A), Color::Hex(0xC42A22));
  // The triangle goes on first, as it would cover the exclamation mark otherwise. The mark's bar
  // ends at -0.08 and its dot begins at -0.105, which leaves a narrow gap.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .points = engine::Shapes::RegularPolygon(3, 0.32f)},
                  Color::Hex(0xFFD21F)));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, 0.02f}, .size = {0.07f, 0.2f}, .radius = 0.03f},
                  kJointBlack));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = {0, -0.14f}, .size = {0.07f, 0.07f}}, kJointBlack));
  return Sprite::Create(r.Named("explosive crate"));
}

SpriteRef Coin() {
  SpriteRecipe r = SpriteRecipe::Circle(0.6f, Color::Hex(0xFFC21A)).Gradient(Color::Hex(0xFFD84A), Color::Hex(0xE9A300));
  r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::Ring, .size = {0.44f, 0.44f}, .radius = 0.05f},
                   .fill = Color::Hex(0xFFF1A8)});
  return Sprite::Create(r.Named("coin"));
}

SpriteRef Star() {
  return Sprite::Create(SpriteRecipe::Polygon(engine::Shapes::Star(5, 0.55f, 0.25f), Color::Hex(0xFFB020), 0.03f)
                            .Gradient(Color::Hex(0xFFD040), Color::Hex(0xF59000))
                            .Named("star"));
}

SpriteRef Gear() {
  SpriteRecipe r = SpriteRecipe::Polygon(engine::Shapes::Gear(9, 0.45f, 0.34f), Color::Hex(0x9AA0A6), 0.02f);
  // The middle is a darker disc painted on the gear, not a hole: what lies behind does not show
  // through.
  r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::Ellipse, .size = {0.22f, 0.22f}},
                   .fill = Color::Hex(0x5C6166)});
  return Sprite::Create(r.Named("gear"));
}

SpriteRef ArrowShaft() {
  return Sprite::Create(SpriteRecipe::Polygon(engine::Shapes::Arrow(1.4f, 0.12f, 0.36f, 0.34f), Color::Hex(0x8A5A32), 0.02f)
                            .Named("arrow"));
}

SpriteRef Ring() {
  return Sprite::Create(SpriteRecipe::Ring(0.9f, 0.18f, Color::Hex(0xF2563A)).Named("ring"));
}

SpriteRef DustPuff() {
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ellipse, .size = {1, 1}}, {1, 1},
                                           Color::Hex(0xB8A48C))
                            .Resolution(48)
                            .Named("dust"));
}

SpriteRef DummyHead() {
  return Sprite::Create(SpriteRecipe::Circle(0.62f, kDummyYellow)
                            .Gradient(Color::Hex(0xFFDE45), Color::Hex(0xF0B800))
                            .TargetMark({0.04f, 0.03f}, 0.3f)
                            .Named("dummy head"));
}

SpriteRef DummyTorso() {
  return Sprite::Create(SpriteRecipe::Box({0.62f, 0.95f}, kDummyYellow, 0.2f)
                            .Gradient(Color::Hex(0xFFDE45), Color::Hex(0xF0B800))
                            .TargetMark({0.0f, 0.12f}, 0.3f)
                            .Named("dummy torso"));
}

// The limb lies along x, and the pivot is a fraction of its size: 8% in from the left end, at half
// its height. It turns about that end like a limb at its joint. The distance grows with length,
// about 0.04 for a limb of 0.5 and 0.08 for one of 1.
SpriteRef DummyLimb(float length) {
  return Sprite::Create(SpriteRecipe::Capsule({length, 0.22f}, kDummyYellow)
                            .Gradient(Color::Hex(0xFFDE45), Color::Hex(0xF0B800))
                            .Pivot({0.08f, 0.5f})
                            .Named("dummy limb"));
}

SpriteRef DummyJoint() {
  return Sprite::Create(SpriteRecipe::Circle(0.2f, kJointBlack).Highlight(0.3f).Named("dummy joint"));
}

// The body alone; no wheels are painted on it. The pale patch covers x = -1.35 to -0.85 and the
// stripe -0.8 to 1.4, so they do not overlap.
SpriteRef CarBody() {
  SpriteRecipe r = SpriteRecipe::Box({3.0f, 0.9f}, Color::Hex(0xE8402F), 0.3f)
                       .Gradient(Color::Hex(0xF4604A), Color::Hex(0xC42A22));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {-1.1f, 0.05f}, .size = {0.5f, 0.22f}, .radius = 0.1f},
                  Color::Hex(0xFFE9A0)));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0.3f, -0.05f}, .size = {2.2f, 0.08f}, .radius = 0.04f},
                  Color::Hex(0xA82218)));
  return Sprite::Create(r.Named("car"));
}

SpriteRef Wheel() {
  SpriteRecipe r = SpriteRecipe::Circle(0.8f, Color::Hex(0x2A2A2E)).Highlight(0.2f);
  r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::Ellipse, .size = {0.4f, 0.4f}},
                   .fill = Color::Hex(0xC9CED4), .outlinePixels = 3, .outline = Color::Hex(0x7E848B)});
  // The bar across the hub makes the turning visible, since a plain round wheel looks much the
  // same at every angle. At 0.36 it stays inside the hub's 0.4.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .size = {0.36f, 0.06f}, .radius = 0.03f}, Color::Hex(0x7E848B)));
  return Sprite::Create(r.Named("wheel"));
}

// The ends are half circles of radius 30. A border of 29 keeps nearly all of them unstretched and
// still leaves a middle of 62 by 2; at 30 the middle would have no height.
SpriteRef BarFrame() {
  return Sprite::Create(SpriteRecipe::Capsule({120, 60}, Color(0.1f, 0.12f, 0.16f, 0.7f))
                            .Outline(4, Color::Hex(0x111318))
                            .Highlight(0)
                            .Sliced(29)
                            .Resolution(1)
                            .Named("bar frame"));
}

// The corner radius of 18 is half the height, which makes the ends fully round. Unlike the frame
// it is not sliced, so stretching it would distort those ends.
SpriteRef BarFill() {
  return Sprite::Create(SpriteRecipe::Box({600, 36}, Color::Hex(0xFF8A1F), 18)
                            .Gradient(Color::Hex(0xFFC23A), Color::Hex(0xF2501E))
                            .Outline(0)
                            .Resolution(1)
                            .Named("bar fill"));
}

// The first bar is the base shape and the second a layer, in a 64 by 64 field. They cover 6 to 22
// on either side of the centre, which leaves a gap of 12.
SpriteRef IconPause() {
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .center = {-14, 0}, .size = {16, 52}, .radius = 5},
                                      {64, 64}, Color::White());
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {14, 0}, .size = {16, 52}, .radius = 5}, Color::White()));
  return Sprite::Create(r.Resolution(1).Named("icon pause"));
}

// White, iris and pupil are stacked from largest to smallest; in another order the larger ellipse
// would hide the smaller.
SpriteRef IconEye() {
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ellipse, .size = {60, 36}}, {64, 64}, Color::White());
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .size = {24, 24}}, Color::Hex(0x2B6FD6)));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .size = {10, 10}}, Color::Hex(0x101010)));
  return Sprite::Create(r.Resolution(1).Named("icon eye"));
}

SpriteRef TimerRing() {
  return Sprite::Create(SpriteRecipe::Ring(96, 16, Color::Hex(0x46D17A)).Outline(0).Highlight(0).Resolution(1).Named("timer ring"));
}

}  // namespace game::demo
