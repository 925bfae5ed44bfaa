/*
 * Builds the start menu's sprites from shape recipes. Glyph starts a flat 64 x 64 recipe from one
 * shape, the icon functions stack further shapes on it in order, and Make fixes the resolution,
 * names the result and turns it into a sprite. Coordinates are measured from the middle of the
 * canvas with y pointing up, so an icon has to stay within 32 units of the origin. No function
 * here keeps its sprite: each call goes through Sprite::Create again.
 */
#include "content/HomeArt.h"

#include <vector>

#include "content/FlowArt.h"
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

namespace game::homeart {
namespace {
SpriteRecipe Glyph(Shape s, Color c = Color::White()) { return SpriteRecipe::Flat(std::move(s), {64, 64}, c); }
// Sets Resolution(1) after everything else in the recipe, so the functions below need not choose
// one.
SpriteRef Make(SpriteRecipe r, const std::string& name) { return Sprite::Create(r.Resolution(1).Named(name)); }

}  // namespace

SpriteRef LockVeil() {
  // The slice border of 40 is wider than the corner radius of 26, so stretching the veil over a
  // map leaves its corners round. The veil is 70% opaque, which keeps the map visible beneath it.
  return Make(SpriteRecipe::Box({160, 160}, Color(0.06f, 0.07f, 0.1f, 0.7f), 26).Outline(0).Highlight(0).Sliced(40),
              "home lock veil");
}

SpriteRef Frame() {
  // The slice border must cover the rounded corner and its outline: 46 exceeds 30 + 5. A larger
  // radius or outline needs a larger border, or the corners distort when the card is stretched.
  return Make(SpriteRecipe::Box({160, 160}, Color::Hex(0xFFF7E6), 30)
                  .Gradient(Color::Hex(0xFFFFFF), Color::Hex(0xF0E2C8))
                  .Outline(5, flowart::kInk)
                  .Sliced(46),
              "home frame");
}

SpriteRef IconSoundOn() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::Polygon, .center = {-10, 0}, .radius = 2,
                               .points = {{-14, -9}, {-14, 9}, {-2, 9}, {12, 22}, {12, -22}, {-2, -9}}});
  // Both arcs share one centre, rotation and sweep and differ only in size (26 and 46). Change
  // them together to keep the waves parallel.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ring, .center = {8, 0}, .size = {26, 26}, .radius = 4, .rotation = -60, .arcDegrees = 120},
                  Color::White()));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ring, .center = {8, 0}, .size = {46, 46}, .radius = 4, .rotation = -60, .arcDegrees = 120},
                  Color::White()));
  return Make(r, "home sound on");
}

SpriteRef IconSoundOff() {
  // The speaker repeats the polygon of IconSoundOn point for point, so that switching between the
  // two sprites changes only what stands beside it.
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::Polygon, .center = {-10, 0}, .radius = 2,
                               .points = {{-14, -9}, {-14, 9}, {-2, 9}, {12, 22}, {12, -22}, {-2, -9}}});
  // Two bars crossing at (17, 0) make the red X. Turned by 45 degrees, each reaches about 11 units
  // sideways, so the X ends near x = 28, inside the canvas edge at 32.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {17, 0}, .size = {26, 6}, .radius = 3, .rotation = 45},
                  flowart::kRed));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {17, 0}, .size = {26, 6}, .radius = 3, .rotation = -45},
                  flowart::kRed));
  return Make(r, "home sound off");
}

namespace {
// Shared by the on and off icons, so the notes cannot drift apart between them.
SpriteRecipe MusicNotes() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::Ellipse, .center = {-12, -16}, .size = {18, 14}});
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = {14, -10}, .size = {18, 14}}, Color::White()));
  // Each stem is 40 tall and starts at the height of its note's centre: 4 - 20 = -16 here and 10 -
  // 20 = -10 for the second. Moving a note means moving its stem by the same amount.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {-4, 4}, .size = {5, 40}, .radius = 2}, Color::White()));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {22, 10}, .size = {5, 40}, .radius = 2}, Color::White()));
  // The beam slants up by 6 because the second note sits 6 higher. It covers both stem tops: y =
  // 24 falls within 20 to 28 on the left, and y = 30 within 26 to 34 on the right.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .points = {{-6, 20}, {-6, 28}, {24, 34}, {24, 26}}}, Color::White()));
  return r;
}
}  // namespace

SpriteRef IconMusic() { return Make(MusicNotes(), "home music"); }

SpriteRef IconMusicOff() {
  SpriteRecipe r = MusicNotes();
  // Added last so that the red stroke lies over the notes.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {4, 4}, .size = {62, 7}, .radius = 3, .rotation = -45},
                  flowart::kRed));
  return Make(r, "home music off");
}

SpriteRef IconTrophy() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::Polygon, .center = {0, 8}, .radius = 6,
                               .points = {{-18, 18}, {18, 18}, {12, -8}, {-12, -8}}});
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, -14}, .size = {7, 14}, .radius = 2}, Color::White()));
  // The base spans y = -27.5 to -20.5 and the stem ends at -21, so they overlap by half a unit and
  // no seam shows.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, -24}, .size = {28, 7}, .radius = 3}, Color::White()));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ring, .center = {-18, 12}, .size = {18, 18}, .radius = 4}, Color::White()));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ring, .center = {18, 12}, .size = {18, 18}, .radius = 4}, Color::White()));
  return Make(r, "home trophy");
}

SpriteRef IconStar() {
  // Starts from a polygon recipe instead of Glyph, so outline and highlight are set to zero to
  // match the other flat icons.
  return Make(SpriteRecipe::Polygon(engine::Shapes::Star(5, 28, 12), Color::White(), 2).Outline(0).Highlight(0),
              "home star");
}

SpriteRef IconShare() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::Ellipse, .center = {16, 18}, .size = {16, 16}});
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = {16, -18}, .size = {16, 16}}, Color::White()));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = {-16, 0}, .size = {16, 16}}, Color::White()));
  // Each bar is centred midway between the left dot and a right one. The dots lie 32 apart across
  // and 18 apart in height, which gives an angle of about 29 degrees and a distance of about 37,
  // so a bar of 36 ends inside both dots.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, 9}, .size = {36, 5}, .radius = 2, .rotation = 29},
                  Color::White()));
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, -9}, .size = {36, 5}, .radius = 2, .rotation = -29},
                  Color::White()));
  return Make(r, "home share");
}

SpriteRef IconMore() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::RoundedBox, .center = {-11, 11}, .size = {18, 18}, .radius = 4});
  // Centres at 11 either side of the origin put the 18-unit squares 22 apart, leaving a gap of 4
  // between them.
  for (Vec2 c : {Vec2{11, 11}, Vec2{-11, -11}, Vec2{11, -11}})
    r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = c, .size = {18, 18}, .radius = 4}, Color::White()));
  return Make(r, "home more");
}

SpriteRef IconExit() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::RoundedBox, .size = {44, 8}, .radius = 4, .rotation = 45});
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .size = {44, 8}, .radius = 4, .rotation = -45}, Color::White()));
  return Make(r, "home exit");
}

SpriteRef IconLock() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::RoundedBox, .center = {0, -8}, .size = {40, 32}, .radius = 6},
                         Color::Hex(0xFFD84A));
  // The shackle: the upper half of a ring (an arc runs clockwise from the top, so turned a
  // quarter to the left it spans left to right over the top), both legs in the body: closed.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ring, .center = {0, 10}, .size = {28, 28}, .radius = 6, .rotation = 90,
                        .arcDegrees = 180},
                  Color::Hex(0xFFD84A)));
  // Comes after the body in the recipe, since the dark keyhole has to be drawn on top of it.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = {0, -6}, .size = {8, 8}}, flowart::kInk));
  return Make(r, "home lock");
}

SpriteRef IconBack() {
  SpriteRecipe r = Glyph(Shape{.kind = ShapeKind::Polygon, .center = {-8, 0}, .radius = 3,
                               .points = {{-16, 0}, {8, 20}, {8, -20}}});
  // The shaft begins at x = 10 - 13 = -3, which tucks it under the arrowhead.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {10, 0}, .size = {26, 12}, .radius = 4}, Color::White()));
  return Make(r, "home back");
}

SpriteRef Black() {
  // One plain colour loses nothing when stretched, so 16 x 16 is enough for a full screen. The
  // sprite itself is opaque; the fade comes from the alpha of the image that shows it.
  return Make(SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {16, 16}, .radius = 0}, {16, 16},
                                 Color(0.02f, 0.02f, 0.04f, 1)),
              "home black");
}

}  // namespace game::homeart
