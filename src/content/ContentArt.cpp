/*
 * Draws the game's pictures in code: a function stacks flat shapes in a SpriteRecipe, later layers
 * over earlier ones, sets the pixels per unit and hands the recipe to Sprite::Create. World pieces
 * are measured in world units, while buttons, panels, bars and icons are measured in pixels at
 * resolution 1. Shape centres count from the middle of the sprite, with y pointing up. Kinds,
 * materials and decoration names arrive as strings, and an unknown one gets a default look instead
 * of an error. The sizes of the sky and the silhouettes are repeated in BackdropBuilder, which
 * places things by them.
 */
#include "content/ContentArt.h"

#include <algorithm>
#include <cmath>

#include "content/ArtKit.h"

using engine::Color;
using engine::FlatLayer;
using engine::Shape;
using engine::ShapeKind;
using engine::ShapeLayer;
using engine::Sprite;
using engine::SpriteRecipe;
using engine::SpriteRef;
using engine::Vec2;

namespace game::art {
namespace {
const Color kJoint = Color::Hex(0x1C1C1C);
const Color kOutline = Color::Hex(0x2E2E2E);
const Color kBone = Color::Hex(0xF6F1E4);
const Color kBoneOutline = Color::Hex(0x3A2E28);
// Shared by parts, overlays, bones and head decorations, so an outline given in pixels is equally
// thick on all of them: 2.5 pixels are about 0.016 units.
constexpr float kDummyResolution = 160;

ShapeLayer Dot(Vec2 center, float diameter, Color c) {
  return FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = center, .size = {diameter, diameter}}, c);
}

// Texture resolution that keeps big pieces within the rasteriser's largest side (2048 pixels).
float ResolutionFor(Vec2 size, float wanted) {
  float longest = std::max(size.x, size.y);
  // Aiming at 2000 leaves 48 pixels of room below the limit. A block 100 units long that wants 48
  // pixels per unit gets 2000 / 100 = 20, while one 10 units long could have 200 and keeps its 48.
  // The floor of 0.01 keeps an empty size from dividing by zero.
  return std::min(wanted, 2000.0f / std::max(longest, 0.01f));
}

// The outline that DummyPart and DummyOverlay have in common, so a change here moves both
// together. Kinds not named here become a rounded box.
Shape BaseShape(const std::string& kind, Vec2 size) {
  if (kind == "head") return Shape{.kind = ShapeKind::Ellipse, .size = size};
  if (kind == "limb" || kind == "neck") return Shape{.kind = ShapeKind::Capsule, .size = size};
  float corner = kind == "foot" ? size.y * 0.45f : std::min(size.x, size.y) * 0.3f;
  return Shape{.kind = ShapeKind::RoundedBox, .size = size, .radius = corner};
}
}  // namespace

// Every mark is placed by fractions of the part's size, so the proportions hold for a dummy of any
// scale. A kind without a branch below, such as the neck, keeps the plain shaded body.
SpriteRef DummyPart(const std::string& kind, Vec2 size) {
  SpriteRecipe r = SpriteRecipe::Flat(BaseShape(kind, size), size, Color::White());
  r.Gradient(Color::White(), Color::Hex(0xD2D2D2)).Outline(2.5f, kOutline).Highlight(0.3f);
  const float w = std::min(size.x, size.y);
  if (kind == "limb") {
    // Black joint caps at both ends, as on a real crash-test dummy.
    r.Add(Dot({0, size.y / 2 - w / 2}, w * 0.62f, kJoint));
    // Half a width in from the tip is the centre of the capsule's round end. A limb of 0.2 by 0.6
    // gets its caps at y = 0.2 and -0.2, each 0.124 across. This counts on y being the long side.
    r.Add(Dot({0, -size.y / 2 + w / 2}, w * 0.62f, kJoint));
  } else if (kind == "hip") {
    r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, size.y * 0.18f},
                          .size = {size.x * 0.92f, size.y * 0.22f}, .radius = size.y * 0.08f},
                    kJoint));
    r.Add(Dot({0, -size.y * 0.1f}, w * 0.38f, kJoint));
  } else if (kind == "torso") {
    r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, 0},
                          .size = {size.x * 0.7f, size.y * 0.12f}, .radius = size.y * 0.05f},
                    Color::Hex(0x9A9A9A)));
  } else if (kind == "chest") {
    r.TargetMark({size.x * 0.08f, size.y * 0.05f}, w * 0.62f, kJoint, Color::White());
    r.Add(Dot({0, size.y / 2 - w * 0.12f}, w * 0.2f, kJoint));
  } else if (kind == "head") {
    r.TargetMark({-size.x * 0.08f, size.y * 0.04f}, w * 0.55f, kJoint, Color::White());
    r.Add(Dot({size.x * 0.3f, size.y * 0.08f}, w * 0.12f, kJoint));  // an eye, looking ahead
  } else if (kind == "foot") {
    r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, -size.y * 0.3f},
                          .size = {size.x * 0.96f, size.y * 0.34f}, .radius = size.y * 0.15f},
                    kJoint));
  }
  return Sprite::Create(r.Resolution(kDummyResolution).Named("dummy " + kind));
}

SpriteRef DummyOverlay(const std::string& kind, Vec2 size) {
  // Only the shape shrinks, not the sprite: the overlay keeps the part's size and lines up with
  // it, while its edge stays 0.01 inside the part's on every side. Both sides of the part must be
  // longer than 0.02 for the shape to keep a positive size.
  Vec2 inset = size - Vec2{0.02f, 0.02f};
  return Sprite::Create(SpriteRecipe::Flat(BaseShape(kind, inset), size, Color::White())
                            .Resolution(kDummyResolution)
                            .Named("dummy overlay " + kind));
}

SpriteRef DummyBone(const std::string& kind, Vec2 size) {
  auto boneLayer = [](Shape s) {
    ShapeLayer l = FlatLayer(std::move(s), kBone);
    l.outlinePixels = 2.5f;
    l.outline = kBoneOutline;
    return l;
  };
  // The recipe starts empty instead of with a body shape, so the sprite has the full size of the
  // part but stays clear around the bone.
  SpriteRecipe r;
  r.size = size;
  const float w = std::min(size.x, size.y);
  if (kind == "head") {
    // A skull: the dome, the jaw and two dark sockets.
    r.Add(boneLayer(Shape{.kind = ShapeKind::Ellipse, .center = {0, w * 0.06f}, .size = {w * 0.8f, w * 0.72f}}));
    r.Add(boneLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {w * 0.04f, -w * 0.26f},
                          .size = {w * 0.46f, w * 0.26f}, .radius = w * 0.08f}));
    // The sockets lie at -0.08 and 0.2 of the width, off centre towards positive x, the same side
    // on which DummyPart puts the eye.
    r.Add(Dot({-w * 0.08f, w * 0.04f}, w * 0.2f, kBoneOutline));
    r.Add(Dot({w * 0.2f, w * 0.04f}, w * 0.2f, kBoneOutline));
  } else if (kind == "chest" || kind == "torso" || kind == "hip") {
    // A piece of spine with ribs either side.
    r.Add(boneLayer(Shape{.kind = ShapeKind::RoundedBox, .size = {size.x * 0.8f, size.y * 0.16f},
                          .radius = size.y * 0.07f}));
    if (kind != "hip")
      r.Add(boneLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, size.y * 0.28f},
                            .size = {size.x * 0.7f, size.y * 0.14f}, .radius = size.y * 0.06f}));
    // The spine is added after the ribs so that it crosses over them.
    r.Add(boneLayer(Shape{.kind = ShapeKind::RoundedBox, .size = {w * 0.2f, size.y * 0.86f},
                          .radius = w * 0.08f}));
  } else {
    // A long bone: the shaft and a double knob at each end.
    const bool lengthwise = size.y >= size.x;
    // A square piece counts as upright. The shaft takes 0.72 of the length, leaving room at both
    // ends for the knobs.
    Vec2 shaft = lengthwise ? Vec2{w * 0.34f, size.y * 0.72f} : Vec2{size.x * 0.72f, w * 0.34f};
    r.Add(boneLayer(Shape{.kind = ShapeKind::RoundedBox, .size = shaft, .radius = w * 0.12f}));
    // Half of the shaft's 0.72, which centres the knobs on the shaft's ends. For a bone of 0.2 by
    // 0.6 the shaft is 0.068 by 0.432, and the four knobs, 0.072 across, sit at x = 0.034 either
    // way and y = 0.216 either way.
    const float reach = (lengthwise ? size.y : size.x) * 0.36f;
    for (float end : {-1.0f, 1.0f})
      for (float side : {-1.0f, 1.0f}) {
        Vec2 c = lengthwise ? Vec2{side * w * 0.17f, end * reach} : Vec2{end * reach, side * w * 0.17f};
        r.Add(boneLayer(Shape{.kind = ShapeKind::Ellipse, .center = c, .size = {w * 0.36f, w * 0.36f}}));
      }
  }
  return Sprite::Create(r.Resolution(kDummyResolution).Named("dummy bone " + kind));
}

SpriteRef HeadDecoration(const std::string& name) {
  // All decorations share this square and carry their height on the head in their shapes' centres,
  // so one can replace another without being moved.
  const Vec2 size{0.44f, 0.44f};
  SpriteRecipe r;
  r.size = size;
  auto solid = [](Shape s, Color c) {
    ShapeLayer l = FlatLayer(std::move(s), c);
    l.outlinePixels = 2.5f;
    l.outline = Color::Clear();
    l.highlight = 0.3f;
    return l;
  };
  if (name == "helmet") {
    r.Add(solid(Shape{.kind = ShapeKind::Ellipse, .center = {0, 0.06f}, .size = {0.4f, 0.3f}}, Color::Hex(0xE8402F)));
    r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0.05f, 0.0f}, .size = {0.36f, 0.05f}, .radius = 0.02f},
                    Color::Hex(0xFFFFFF)));
  } else if (name == "cap") {
    r.Add(solid(Shape{.kind = ShapeKind::Ellipse, .center = {0, 0.1f}, .size = {0.34f, 0.2f}}, Color::Hex(0x2B6FD6)));
    r.Add(solid(Shape{.kind = ShapeKind::RoundedBox, .center = {0.16f, 0.04f}, .size = {0.2f, 0.05f}, .radius = 0.02f},
                Color::Hex(0x1F4FA0)));
  } else if (name == "crown") {
    r.Add(solid(Shape{.kind = ShapeKind::Polygon, .center = {0, 0.12f}, .radius = 0.01f,
                      .points = {{-0.15f, -0.07f}, {0.15f, -0.07f}, {0.17f, 0.09f}, {0.08f, 0.0f}, {0, 0.1f},
                                 {-0.08f, 0.0f}, {-0.17f, 0.09f}}},
                Color::Hex(0xFFC21A)));
  } else if (name == "headband") {
    r.Add(solid(Shape{.kind = ShapeKind::RoundedBox, .center = {0, 0.05f}, .size = {0.36f, 0.07f}, .radius = 0.03f},
                Color::Hex(0xE84393)));
  } else {
    // Two pointed ears, which any name not listed above gets too. The base of the triangle is
    // symmetric, so only the centre and the tip take the sign of the side; the tips lean outwards,
    // to 0.12 + 0.05 = 0.17 from the middle.
    for (float side : {-1.0f, 1.0f})
      r.Add(solid(Shape{.kind = ShapeKind::Polygon, .center = {side * 0.12f, 0.15f}, .radius = 0.01f,
                        .points = {{-0.04f, -0.05f}, {0.04f, -0.05f}, {side * 0.05f, 0.08f}}},
                  Color::Hex(0xF2F2F2)));
  }
  return Sprite::Create(r.Resolution(kDummyResolution).Named("decoration " + name));
}

// Names must match exactly. An unknown material takes the colour of concrete, but Block also
// compares the name itself, so the top edge of such a block is darkened the ordinary way and does
// not get concrete's own edge colour.
Color MaterialColor(const std::string& material) {
  if (material == "wood") return Color::Hex(0xB07A45);
  if (material == "metal") return Color::Hex(0x8E98A3);
  if (material == "grass") return Color::Hex(0x6DBE45);
  if (material == "brick") return Color::Hex(0xB9553F);
  if (material == "rubber") return Color::Hex(0x3A3F47);
  if (material == "snow") return Color::Hex(0xE8F1F8);
  if (material == "ice") return Color::Hex(0x9FD3EC);
  if (material == "sand") return Color::Hex(0xE2C27D);
  if (material == "asphalt") return Color::Hex(0x5B5E66);
  if (material == "steel") return Color::Hex(0xE3A21A);  // crane yellow
  return Color::Hex(0xA39A92);  // concrete: warm grey
}

SpriteRef Block(Vec2 size, const std::string& material) {
  const Color c = MaterialColor(material);
  // A fifth of the shorter side, which reaches the cap of 0.18 at 0.9 units; larger blocks keep
  // that same corner.
  const float corner = std::min(0.18f, std::min(size.x, size.y) * 0.2f);
  SpriteRecipe r = SpriteRecipe::Box(size, c, corner).Gradient(engine::Lighter(c, 0.08f), engine::Darker(c, 0.22f));
  // The darker top edge that makes a platform read as something to land on.
  const float edge = std::min(0.14f, size.y * 0.25f);
  Color top = material == "concrete" ? Color::Hex(0x6E6660) : engine::Darker(c, 0.3f);
  if (material == "grass") top = Color::Hex(0x4E9A2E);
  // The strip lies 0.03 below the top, inside the outline. On a block 1 unit high it is 0.14 thick
  // and runs from y = 0.33 to 0.47. The lower limit on its width keeps it positive on a block
  // narrower than 0.08.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, size.y / 2 - edge / 2 - 0.03f},
                        .size = {std::max(size.x - 0.08f, 0.02f), edge}, .radius = edge * 0.45f},
                  top));
  // Plank lines from half a unit below the top, stopping 0.2 above the bottom: a block 2 units
  // high gets them at y = 0.5, 0.05 and -0.4.
  if (material == "wood" && size.y > 0.5f)
    for (float y = size.y / 2 - 0.5f; y > -size.y / 2 + 0.2f; y -= 0.45f)
      r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, y}, .size = {size.x * 0.9f, 0.04f},
                            .radius = 0.02f},
                      engine::Darker(c, 0.18f)));
  // No height test is needed, because the loop does not start on a thin block: at 0.5 high the
  // first line would be at -0.2, already under the limit of -0.15.
  if (material == "brick")
    for (float y = size.y / 2 - 0.45f; y > -size.y / 2 + 0.1f; y -= 0.35f)
      r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, y}, .size = {size.x * 0.94f, 0.03f},
                            .radius = 0.01f},
                      engine::Darker(c, 0.25f)));
  return Sprite::Create(r.Resolution(ResolutionFor(size, 48)).Named("block " + material));
}

// Makes one sprite for each box, in the order of the boxes, which use the same coordinates as the
// outline. Every piece holds the whole outline, shifted so that the stretch belonging to its box
// falls on the sprite; shading and rounded corners therefore run on from one piece to the next
// instead of starting anew at each joint.
std::vector<SpriteRef> SlabRunPieces(const std::vector<Vec2>& outline,
                                     const std::vector<std::pair<Vec2, Vec2>>& boxes, const std::string& material) {
  constexpr float kRounding = 0.04f;
  const Color c = MaterialColor(material);
  // An empty outline leaves both corners at the origin, where reading its first point would be out
  // of range.
  Vec2 lo = outline.empty() ? Vec2{} : outline[0], hi = lo;
  for (Vec2 p : outline) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  const Vec2 centre = (lo + hi) * 0.5f;
  std::vector<Vec2> around;  // the run's outline about its own centre, so gradient and highlight span the run
  for (Vec2 p : outline) around.push_back(p - centre);
  // Split over two sides, this makes a sprite reach 0.04, one rounding, past its box all round, so
  // neighbouring pieces overlap a little.
  const Vec2 margin{2 * kRounding, 2 * kRounding};
  float ppu = 48;
  // The longest piece sets the resolution for all, so the pixels match across the joints. With
  // boxes 10 and 90 units long, the second allows 2000 / 90.08, about 22 pixels per unit, and both
  // are drawn at that.
  for (const auto& [boxLo, boxHi] : boxes) ppu = std::min(ppu, ResolutionFor(boxHi - boxLo + margin, 48));
  std::vector<SpriteRef> pieces;
  for (const auto& [boxLo, boxHi] : boxes) {
    SpriteRecipe r = SpriteRecipe::Polygon(around, c, kRounding).Gradient(engine::Lighter(c, 0.08f), engine::Darker(c, 0.22f));
    r.size = boxHi - boxLo + margin;
    // Turns the centre of the run into the piece's own coordinates. For a run from x = 0 to 20 and
    // a box from 0 to 5 this is 10 - 2.5 = 7.5, which puts the run's left end at -2.5, the left
    // edge of the box. The polygon must be the recipe's first layer.
    r.layers[0].shape.center = centre - (boxLo + boxHi) * 0.5f;
    pieces.push_back(Sprite::Create(r.Resolution(ppu).Named("slab " + material)));
  }
  return pieces;
}

SpriteRef PadBase(Vec2 size) {
  SpriteRecipe r = SpriteRecipe::Box(size, Color::Hex(0x4A4F57), size.y * 0.3f);
  // Three ribs, at -0.3, 0 and 0.3 of the width. The limit is 0.31 so that rounding in the
  // additions cannot lose the last one.
  for (float x = -size.x * 0.3f; x <= size.x * 0.31f; x += size.x * 0.3f)
    r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {x, 0}, .size = {0.06f, size.y * 0.6f}, .radius = 0.03f},
                    Color::Hex(0xC9CED4)));
  return Sprite::Create(r.Resolution(ResolutionFor(size, 64)).Named("pad base"));
}

SpriteRef PadTop(Vec2 size, Color color) {
  SpriteRecipe r = SpriteRecipe::Box(size, color, size.y * 0.45f).Gradient(engine::Lighter(color, 0.2f), color);
  return Sprite::Create(r.Resolution(ResolutionFor(size, 64)).Named("pad top"));
}

// BackdropBuilder repeats the sprite's side of 8 as kSkySide to place the far body, so the two
// must change together. The shape's 8.5 gives 0.25 of overhang on each side.
SpriteRef Sky(Color top, Color bottom) {
  // The colour reaches past the sprite's edge, over its clear margin too: stretched over the
  // whole view, an edge fading out would show as a pale band at the side of the screen.
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::RoundedBox, .size = {8.5f, 8.5f}, .radius = 0}, {8, 8}, top)
                            .Gradient(top, bottom)
                            .Resolution(16)
                            .Named("sky"));
}

SpriteRef Silhouette(const std::string& kind, Color color, unsigned variant) {
  // BackdropBuilder repeats these as kLayerWidth and kLayerHeight and sets its tiles side by side
  // by them; changing one place alone would open gaps or overlaps.
  const float w = 40, h = 12;
  std::vector<Vec2> pts;
  SpriteRecipe r;
  r.size = {w, h};
  // Stands a box on the sprite's bottom edge, so the height passed in is the height of the roof
  // above the ground.
  auto block = [&](float x, float width, float height, float roundness) {
    r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {x, -h / 2 + height / 2}, .size = {width, height},
                          .radius = roundness},
                    color));
  };
  // A small deterministic scatter, so each variant has its own skyline.
  unsigned seed = 2166136261u ^ (variant * 16777619u);
  auto next = [&seed] {
    // The unsigned product wraps around by definition, so a variant gives the same sequence each
    // time it is drawn.
    seed = seed * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after a few steps, so 16 bits from higher up are
    // used. The result runs from 0 to 1, both included.
    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
  };
  if (kind == "city" || kind == "warehouse" || kind == "hospital") {
    float x = -w / 2;
    while (x < w / 2) {
      // Every call of next() moves the one shared sequence, so adding, removing or reordering a
      // call changes all buildings that follow.
      float width = kind == "warehouse" ? 4.0f + next() * 4.0f : 1.6f + next() * 2.4f;
      float height = kind == "warehouse" ? 2.5f + next() * 2.0f : 1.8f + next() * (kind == "city" ? 5.5f : 4.0f);
      // Drawn 0.15 narrower than the room it takes, which leaves a gap to the next building. The
      // last one may start just short of the right edge and reach past it.
      block(x + width / 2, width - 0.15f, height, kind == "warehouse" ? 0.05f : 0.12f);
      if (kind == "warehouse")  // saw-tooth roof
        r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .center = {x + width / 2, -h / 2 + height},
                              .points = {{-width / 2 + 0.1f, 0}, {width / 2 - 0.1f, 0}, {width / 2 - 0.1f, 0.9f}}},
                        color));
      // The kind is tested first, so only the hospital spends a number here and the other skylines
      // keep their sequence.
      if (kind == "hospital" && next() > 0.5f) {
        Color cross = engine::Lighter(color, 0.35f);
        // The lowest hospital building is 1.8 high, and the cross spans 0.6 to 1.2 below the roof,
        // so it fits on every one.
        Vec2 c{x + width / 2, -h / 2 + height - 0.9f};
        r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = c, .size = {0.6f, 0.18f}, .radius = 0.04f}, cross));
        r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = c, .size = {0.18f, 0.6f}, .radius = 0.04f}, cross));
      }
      x += width;
    }
  } else if (kind == "space") {
    for (int i = 0; i < 60; ++i) {
      float d = 0.05f + next() * 0.12f;
      // Braces evaluate x before y, which plain function arguments would not promise, so the stars
      // keep their places in every build.
      r.Add(Dot({-w / 2 + next() * w, -h / 2 + next() * h}, d, color));
    }
    r.Add(Dot({w * 0.25f, h * 0.2f}, 3.0f, engine::Lighter(color, 0.1f)));
  } else {
    // The land runs a step past both sides, over the sprite's clear margin: tiles side by side
    // then meet in solid colour, where edges fading out would leave a pale seam between them.
    pts.push_back({-w / 2 - w / 40, -h / 2});
    const float phase = static_cast<float>(variant) * 1.7f;
    // One point per unit, from x = -21 to 21; the two end points stand right above the bottom
    // corners, which gives the land upright sides.
    for (int i = -1; i <= 41; ++i) {
      float x = -w / 2 + w * static_cast<float>(i) / 40.0f;
      // Two and six waves across the sprite, so neighbouring tiles meet without a step.
      const float kTwo = 2 * 6.2831853f / w, kSix = 6 * 6.2831853f / w;
      // The waves add up to at most 2.4, so the land stays between 0.6 and 5.4 above the bottom
      // edge. Three times the phase in the second wave would only slide the same hills sideways;
      // twice the phase gives each variant another shape.
      float y = -h / 2 + 3.0f + 1.6f * std::sin(x * kTwo + phase) + 0.8f * std::sin(x * kSix + 2.0f * phase);
      pts.push_back({x, y});
    }
    pts.push_back({w / 2 + w / 40, -h / 2});
    r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .size = {w, h}, .points = pts}, color));
  }
  return Sprite::Create(r.Resolution(24).Named("backdrop " + kind));
}

SpriteRef LaunchFlag() {
  SpriteRecipe r;
  r.size = {0.6f, 1.2f};
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {-0.25f, 0}, .size = {0.05f, 1.2f}, .radius = 0.02f},
                  Color::Hex(0x3B3F4A)));
  // The flag's straight side is at 0.02 - 0.25 = -0.23, just inside the pole's right edge at
  // -0.225, so no gap shows between them.
  ShapeLayer flag = FlatLayer(Shape{.kind = ShapeKind::Polygon, .center = {0.02f, 0.35f},
                                    .points = {{-0.25f, -0.2f}, {-0.25f, 0.22f}, {0.28f, 0.0f}}},
                              Color::Hex(0xE8402F));
  flag.outlinePixels = 2;
  r.Add(flag);
  return Sprite::Create(r.Resolution(100).Named("launch flag"));
}

SpriteRef DustPuff() {
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ellipse, .size = {1, 1}}, {1, 1}, Color::White())
                            .Resolution(48)
                            .Named("dust puff"));
}

SpriteRef BloodDrop() {
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::Polygon, .radius = 0.12f,
                                                 .points = {{0, 0.5f}, {0.3f, -0.1f}, {0, -0.4f}, {-0.3f, -0.1f}}},
                                           {1, 1}, Color::White())
                            .Resolution(48)
                            .Named("blood drop"));
}

SpriteRef Gear() {
  SpriteRecipe r = SpriteRecipe::Polygon(engine::Shapes::Gear(9, 0.45f, 0.34f), Color::Hex(0x9AA0A6), 0.02f);
  // The hub is a darker disc painted on the wheel, not a hole through it.
  r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::Ellipse, .size = {0.22f, 0.22f}}, .fill = Color::Hex(0x5C6166)});
  return Sprite::Create(r.Resolution(64).Named("gear"));
}

SpriteRef Spark() {
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::Polygon, .points = engine::Shapes::Star(4, 0.5f, 0.16f)},
                                           {1, 1}, Color::White())
                            .Resolution(48)
                            .Named("spark"));
}

SpriteRef Star() {
  return Sprite::Create(SpriteRecipe::Polygon(engine::Shapes::Star(5, 0.55f, 0.25f), Color::Hex(0xFFB020), 0.03f)
                            .Gradient(Color::Hex(0xFFD040), Color::Hex(0xF59000))
                            .Resolution(120)
                            .Named("star"));
}

SpriteRef ButtonFace(Color color) {
  return Sprite::Create(artkit::ButtonRecipe(color).Resolution(1).Named("button"));
}

SpriteRef RoundButton(Color color) {
  return Sprite::Create(SpriteRecipe::Circle(200, color)
                            .Gradient(engine::Lighter(color, 0.15f), color)
                            .Outline(5)
                            .Resolution(1)
                            .Named("round button"));
}

SpriteRef Panel() {
  // The sliced border of 50 has to cover the corner radius of 36 and the outline of 6, so that
  // corners are not stretched with the panel; 60 pixels in the middle are left to stretch.
  return Sprite::Create(SpriteRecipe::Box({160, 160}, Color::Hex(0xFFF7E6), 36)
                            .Gradient(Color::Hex(0xFFFFFF), Color::Hex(0xF2E6CF))
                            .Outline(6, Color::Hex(0x3B3F4A))
                            .Highlight(0)
                            .Sliced(50)
                            .Resolution(1)
                            .Named("panel"));
}

SpriteRef Pill() {
  // The round ends have a radius of 40, and a border of 39 leaves 2 pixels of the height to
  // stretch. A border above 40 would make the slices overlap.
  return Sprite::Create(SpriteRecipe::Capsule({120, 80}, Color(0.1f, 0.12f, 0.16f, 0.55f))
                            .Outline(0)
                            .Highlight(0)
                            .Sliced(39)
                            .Resolution(1)
                            .Named("pill"));
}

SpriteRef BarFrame() {
  SpriteRecipe r;
  r.size = {120, 60};
  // The fill is fully clear and only the outline is drawn, so what lies behind the frame shows
  // through its middle.
  ShapeLayer ring = FlatLayer(Shape{.kind = ShapeKind::Capsule, .size = {116, 56}}, Color(0, 0, 0, 0));
  ring.outlinePixels = 6;
  ring.outline = Color::Hex(0x111318);
  r.Add(ring);
  return Sprite::Create(r.Sliced(29).Resolution(1).Named("bar frame"));
}

SpriteRef BarFill() {
  return Sprite::Create(SpriteRecipe::Box({600, 40}, Color::Hex(0xFF8A1F), 20)
                            .Gradient(Color::Hex(0xFFD23A), Color::Hex(0xF2401E))
                            .Outline(0)
                            .Resolution(1)
                            .Named("bar fill"));
}

SpriteRef IconPlay() {
  // The corners run from -16 to 24, not evenly about the middle, because a triangle's weight lies
  // near its blunt side: here at about -2.7, where even corners at 20 either way would put it at
  // -6.7.
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::Polygon, .radius = 4,
                                                 .points = {{-16, -24}, {24, 0}, {-16, 24}}},
                                           {64, 64}, Color::White())
                            .Resolution(1)
                            .Named("icon play"));
}

SpriteRef IconRestart() {
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ring, .size = {48, 48}, .radius = 9, .arcDegrees = 290},
                                      {64, 64}, Color::White());
  // The ring covers 290 of the 360 degrees, and this triangle over its upper edge makes the open
  // ring read as an arrow.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::Polygon, .center = {-6, 22},
                        .points = {{-12, -11}, {12, 0}, {-12, 11}}},
                  Color::White()));
  return Sprite::Create(r.Resolution(1).Named("icon restart"));
}

SpriteRef IconArrow(bool right) {
  // Mirroring x also reverses the order in which the corners go round, so the polygon has to be
  // filled alike in both directions.
  const float s = right ? 1.0f : -1.0f;
  return Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::Polygon, .radius = 4,
                                                 .points = {{-12 * s, -24}, {18 * s, 0}, {-12 * s, 24}}},
                                           {64, 64}, Color::White())
                            .Resolution(1)
                            .Named(right ? "icon right" : "icon left"));
}

SpriteRef IconCoin() {
  SpriteRecipe r = SpriteRecipe::Circle(60, Color::Hex(0xFFC21A)).Gradient(Color::Hex(0xFFD84A), Color::Hex(0xE9A300));
  r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::Ring, .size = {42, 42}, .radius = 5}, .fill = Color::Hex(0xFFF1A8)});
  return Sprite::Create(r.Resolution(1).Named("icon coin"));
}

SpriteRef IconEject() {
  SpriteRecipe r = SpriteRecipe::Flat(Shape{.kind = ShapeKind::Polygon, .center = {0, 8},
                                            .points = {{-22, -10}, {22, -10}, {0, 16}}},
                                      {64, 64}, Color::White());
  // The bar's top is at -16 + 4.5 = -11.5 and the triangle's base at 8 - 10 = -2, which keeps 9.5
  // pixels clear between them.
  r.Add(FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, -16}, .size = {44, 9}, .radius = 3}, Color::White()));
  return Sprite::Create(r.Resolution(1).Named("icon eject"));
}

}  // namespace game::art
