/*
 * Draws the flow panels' frames and icons from code instead of image files. Each function starts a
 * recipe with one base shape, adds further layers that paint over the earlier ones, and passes the
 * result to Make for the sprite. Coordinates are measured from the middle of the picture with y
 * pointing up. No function here keeps its sprite, so a caller that needs it again should hold on
 * to the returned reference.
 */
#include "content/FlowArt.h"

#include <vector>

#include "content/ArtKit.h"
#include "platform/render/SpriteRecipe.h"

using engine::Color;
using engine::FlatLayer;
using engine::Shape;
using engine::ShapeKind;
using engine::ShapeLayer;
using engine::Sprite;
using engine::SpriteRecipe;
using engine::SpriteRef;
using engine::Vec2;

namespace game::flowart {
namespace {
// Base for the single-colour icons: it fixes the 64 x 64 canvas, so the shape and any layers added
// later must fit within 32 units of the middle.
SpriteRecipe Glyph(Shape s, Color c = Color::White()) {
  return SpriteRecipe::Flat(std::move(s), {64, 64}, c);
}
// All pictures leave through here, which gives them the same resolution and a name of their own.
SpriteRef Make(SpriteRecipe r, const char* name) { return Sprite::Create(r.Resolution(1).Named(name)); }
}  // namespace

// The slice border of 50 must cover the corner radius and the rim, 36 + 6 = 42, or the corners
// would stretch with the panel. That leaves a 60-unit middle to stretch.
SpriteRef PanelCard() {
  return Make(SpriteRecipe::Box({160, 160}, Color::Hex(0xFFF7E6), 36)
                  .Gradient(Color::Hex(0xFFFFFF), Color::Hex(0xF0E2C8))
                  .Outline(6, Color::Hex(0x3B3F4A))
                  .Highlight(0)
                  .Sliced(50),
              "flow panel");
}

// Rim and gradient are worked out from the given colour, so any colour gets a matching edge. The
// border of 30 just covers radius plus rim, 24 + 5 = 29.
SpriteRef Ribbon(Color color) {
  return Make(SpriteRecipe::Box({160, 90}, color, 24)
                  .Gradient(engine::Lighter(color, 0.15f), color)
                  .Outline(5, engine::Darker(color, 0.45f))
                  .Sliced(30),
              "flow ribbon");
}

SpriteRef ButtonFace(Color color) { return Make(artkit::ButtonRecipe(color), "flow button"); }

SpriteRef Dim() {
  return Make(SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {16, 16}, .radius = 0},
                                 {16, 16}, Color(0.05f, 0.06f, 0.09f, 0.62f)),
              "flow dim");
}

// The border of 20 covers the corner radius of 18, so the band keeps its round ends at any width.
SpriteRef RowBand() {
  return Make(SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {120, 60}, .radius = 18},
                                 {120, 60}, Color(0.23f, 0.25f, 0.3f, 0.09f))
                  .Sliced(20),
              "flow row");
}

SpriteRef IconCoin() {
  SpriteRecipe r = SpriteRecipe::Circle(60, Color::Hex(0xFFC21A)).Gradient(Color::Hex(0xFFD84A), Color::Hex(0xE9A300));
  // The disc is 60 across; the canvas is set to 64 to match the other icons, leaving 2 units free
  // on each side.
  r.size = {64, 64};
  r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::Ring, .size = {40, 40}, .radius = 5}, .fill = Color::Hex(0xFFF1A8)});
  return Make(r, "flow coin");
}

SpriteRef IconDamage() {
  // Two lobes and a point, split by a crack.
  SpriteRecipe r = SpriteRecipe::Polygon({{0, -26}, {-28, 2}, {-26, 18}, {-14, 26}, {0, 16}, {14, 26}, {26, 18}, {28, 2}},
                                         kRed, 6);
  r.size = {64, 64};
  // The crack starts at the notch between the lobes, y = 16, and stops at y = -14, well above the
  // tip at y = -26, so the heart stays in one piece.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .points = {{2, 16}, {-6, 4}, {4, -2}, {-3, -14}, {0, -14}, {8, -2}, {-1, 4}, {5, 16}}},
                  Color::Hex(0xFFF7E6)));
  return Make(r, "flow damage");
}

SpriteRef IconAir() {
  SpriteRecipe r = SpriteRecipe::Circle(58, Color::Hex(0x5AB4F0));
  r.size = {64, 64};
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .size = {44, 44}}, Color::White()));
  // The upright hand spans y from -2 to 18 and the next one x from -2 to 16, so they cross at the
  // centre and stay inside the face, whose radius is 22.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, 8}, .size = {6, 20}, .radius = 3}, kInk));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {7, 0}, .size = {18, 6}, .radius = 3}, kInk));
  return Make(r, "flow air");
}

SpriteRef IconFlip() {
  // The arc of 290 degrees leaves a 70-degree gap in the ring for the arrow head.
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ring, .size = {50, 50}, .radius = 10, .arcDegrees = 290},
                                      {64, 64}, Color::Hex(0x8E6BE8));
  // Points are offsets from the layer's centre: the tip lies at (-24, 22) and the upper corner at
  // y = 32, right on the canvas edge. Moving it higher would clip it.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .center = {-12, 22}, .points = {{-12, 0}, {10, 10}, {10, -10}}},
                  Color::Hex(0x8E6BE8)));
  return Make(r, "flow flip");
}

SpriteRef IconBone() {
  // The shaft is the base layer here and is drawn once more at the end.
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {40, 12}, .radius = 6, .rotation = 35},
                                      {64, 64}, Color::Hex(0xF4EBDD));
  // Two knobs at each end of the tilted shaft, the second pair mirroring the first through the
  // centre.
  for (Vec2 c : {Vec2{-19, -17}, Vec2{-23, -8}, Vec2{19, 17}, Vec2{23, 8}})
    r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::Ellipse, .center = c, .size = {15, 15}},
                     .fill = Color::Hex(0xF4EBDD), .outlinePixels = 2, .outline = Color::Hex(0x8A7E6C)});
  // Painting the shaft again hides the parts of the knobs' outlines that would otherwise cut
  // across it. Keep its size and rotation equal to the first one's.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .size = {40, 12}, .radius = 6, .rotation = 35}, Color::Hex(0xF4EBDD)));
  return Make(r, "flow bone");
}

SpriteRef IconGear() {
  SpriteRecipe r = SpriteRecipe::Polygon(engine::Shapes::Gear(9, 29, 22), Color::Hex(0x9AA3AF), 2);
  r.size = {64, 64};
  // The hub is painted on in a darker grey, not cut out, so the background does not show through.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .size = {18, 18}}, Color::Hex(0x4B5260)));
  return Make(r, "flow gear");
}

SpriteRef IconPause() {
  // The bars mirror each other, from 4.5 to 19.5 units either side of the middle, which leaves a
  // gap of 9.
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::RoundedBox, .center = {-12, 0}, .size = {15, 46}, .radius = 5});
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {12, 0}, .size = {15, 46}, .radius = 5}, Color::White()));
  return Make(r, "flow pause");
}

SpriteRef IconPlay() {
  // The triangle's balance point lies about 4.7 units left of its own origin; the shift of 4
  // brings it close to the middle of the icon.
  return Make(Glyph(Shape{.kind = ShapeKind::Polygon, .center = {4, 0}, .radius = 4, .points = {{-18, -24}, {-18, 24}, {22, 0}}}),
              "flow play");
}

SpriteRef IconHome() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::Polygon, .center = {0, 10}, .radius = 3, .points = {{-26, 0}, {0, 22}, {26, 0}}});
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, -10}, .size = {36, 30}, .radius = 4}, Color::White()));
  // The door's lower edge matches the wall's, both at y = -25. It is translucent black over the
  // white, so it reads as a shade.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, -16}, .size = {11, 18}, .radius = 2}, Color(0, 0, 0, 0.35f)));
  return Make(r, "flow home");
}

SpriteRef IconAgain() {
  // Same build as IconFlip, with a slimmer ring and in white.
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::Ring, .size = {46, 46}, .radius = 9, .arcDegrees = 290});
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .center = {-10, 20}, .points = {{-12, 0}, {10, 11}, {10, -11}}}, Color::White()));
  return Make(r, "flow again");
}

SpriteRef IconFilm() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::RoundedBox, .center = {-6, 0}, .size = {38, 32}, .radius = 6});
  // The lens starts at x = 12 and the camera body ends at x = 13, so the two join without a gap.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .center = {20, 0}, .points = {{-8, 0}, {8, 12}, {8, -12}}}, Color::White()));
  return Make(r, "flow film");
}

}  // namespace game::flowart
