/*
 * Paints a small picture of a map as one sprite recipe, adding shapes from the back to the front:
 * sky, far body, backdrop band, slabs, blocks, loose bodies, pads, hazards, start dot and frame. A
 * new kind of piece therefore has to be added at its own depth. World positions pass through
 * PictureFrame, whose origin is the middle of the picture. The start dot belongs to the first pose
 * by name, since the launch markers are in a sorted map.
 */
#include "content/MapPictureArt.h"

#include <algorithm>

#include "content/ContentArt.h"
#include "content/GameMaps.h"
#include "content/HazardTemplates.h"
#include "content/MapBuilder.h"
#include "content/SlabRuns.h"
#include "platform/render/SpriteRecipe.h"

namespace game {

using engine::Color;
using engine::Shape;
using engine::ShapeKind;
using engine::ShapeLayer;
using engine::SpriteRecipe;
using engine::Vec2;

namespace {
const Color kInk = Color::Hex(0x2B2F3A);
const Color kHazard = Color::Hex(0xE5482E);

// World units to picture units: the overview's frame, stretched to the picture's shape.
struct PictureFrame {
  Vec2 center;
  float scale;  // picture units per world unit
  // With centre (5, 2) and scale 11, the world point (7, 3) lands at (22, 11). Sizes are only
  // multiplied by the scale, never shifted.
  Vec2 operator()(Vec2 world) const { return (world - center) * scale; }
};

ShapeLayer Solid(Shape s, Color fill) {
  return ShapeLayer{.shape = std::move(s), .fill = fill, .outlinePixels = 1.5f, .outline = engine::Darker(fill, 0.4f)};
}
}  // namespace

engine::SpriteRef MapPictureArt::Draw(const MapDef& map, const HazardLayout& hazards) {
  const MapFrame overview = GameMaps::Frame(map, kSize.x / kSize.y);
  // sizeCam is half the height the overview shows, so it is matched to half the picture's height:
  // a sizeCam of 10 gives 110 / 10 = 11 picture units per world unit. The lower limit keeps a zero
  // size from dividing by zero.
  const PictureFrame at{overview.center, kSize.y * 0.5f / std::max(overview.sizeCam, 0.01f)};
  SpriteRecipe r =
      SpriteRecipe::Box(kSize, map.skyBottom, 0).Gradient(map.skyTop, map.skyBottom).Outline(0).Highlight(0);
  if (map.farBody) {  // the far sun, moon or planet, where the overview shows it
    // The place is already a share of the view, so it skips the world conversion: (0.5, 0.5)
    // becomes (101.5, 55).
    const Vec2 c{map.farBody->at.x * kSize.x * 0.5f, map.farBody->at.y * kSize.y * 0.5f};
    const float d = std::clamp(map.farBody->diameter * at.scale, 10.0f, kSize.y * 0.4f);
    r.Add(engine::FlatLayer(Shape{.kind = ShapeKind::Ellipse, .center = c, .size = {d, d}}, map.farBody->color));
  }
  // The nearest backdrop layer as a soft band behind the pieces, so each map keeps its mood.
  if (!map.backdrop.empty()) {
    const BackdropLayer& near = map.backdrop.back();
    // Only the y of the converted point is used. The clamp keeps the band's top between the
    // picture's bottom edge, where its height is zero, and 44 above the middle, so the sky stays
    // visible.
    const float top = std::clamp(at({0, near.y + 4 * near.scale}).y, -kSize.y * 0.5f, kSize.y * 0.2f);
    r.Add(engine::FlatLayer(Shape{.kind = ShapeKind::RoundedBox, .center = {0, (top - kSize.y * 0.5f) / 2},
                                  .size = {kSize.x - 8, top + kSize.y * 0.5f}, .radius = 0},
                            near.color.WithAlpha(0.55f)));
  }
  for (const SlabRun& run : SlabRuns::Join(map.slabs)) {  // a road in one piece, as the game draws it
    std::vector<Vec2> points;
    for (Vec2 p : run.outline) points.push_back(at(p));
    r.Add(Solid(Shape{.kind = ShapeKind::Polygon, .points = std::move(points)}, art::MaterialColor(run.material)));
  }
  for (const MapBlock& b : map.blocks)
    r.Add(Solid(Shape{.kind = ShapeKind::RoundedBox, .center = at(b.pos), .size = b.size * at.scale,
                      .radius = std::min(3.0f, std::min(b.size.x, b.size.y) * at.scale * 0.2f), .rotation = b.rotation},
                art::MaterialColor(b.material)));
  for (const MapLooseBody& b : map.loose)
    r.Add(Solid(Shape{.kind = b.barrel ? ShapeKind::Ellipse : ShapeKind::RoundedBox, .center = at(b.pos),
                      .size = b.size * at.scale, .radius = 1, .rotation = b.rotation},
                art::MaterialColor(b.material)));
  for (const MapPad& p : map.pads)
    r.Add(Solid(Shape{.kind = ShapeKind::RoundedBox, .center = at(p.pos),
                      .size = {std::max(p.width * at.scale, 6.0f), std::max(0.35f * at.scale, 3.0f)}, .radius = 1.5f,
                      .rotation = p.rotation},
                p.color));
  // Rows are stacked by this size after the limit is applied, so small crates still sit on each
  // other without overlapping.
  const float crate = std::max(1.0f * at.scale, 4.0f);
  for (const CrateGroupDef& g : hazards.crates)
    for (int row = 0; row < g.rows; ++row)
      for (int i = 0; i < g.rows - row; ++i) {
        // Centres each row over the group's position: with 3 rows the offsets are -1, 0, 1, then
        // -0.5, 0.5, then 0, which makes a pyramid.
        const float x = (static_cast<float>(i) - static_cast<float>(g.rows - row - 1) * 0.5f);
        r.Add(Solid(Shape{.kind = ShapeKind::RoundedBox,
                          .center = at(g.pos) + Vec2{x * crate, (static_cast<float>(row) + 0.5f) * crate},
                          .size = {crate * 0.92f, crate * 0.92f}, .radius = 1},
                    kHazard));
      }
  if (hazards.hasMeteors)
    for (Vec2 p : hazards.meteors.points)
      r.Add(Solid(Shape{.kind = ShapeKind::Ellipse, .center = at(p), .size = {9, 9}}, Color::Hex(0x6B4A3A)));
  if (hazards.hasArrows) {
    const Vec2 c = at({hazards.arrows.x, hazards.arrows.y});
    std::vector<Vec2> head = engine::Shapes::Arrow(18, 4, 10, 7);
    if (hazards.arrows.facingLeft)
      for (Vec2& p : head) p.x = -p.x;
    r.Add(engine::FlatLayer(Shape{.kind = ShapeKind::Polygon, .center = c, .points = std::move(head)}, kHazard));
  }
  // Where the dummy starts: a crash-test yellow dot with a dark rim.
  if (auto it = map.launch.begin(); it != map.launch.end())
    r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::Ellipse, .center = at(it->second.start), .size = {12, 12}},
                     .fill = Color::Hex(0xFFD21F), .outlinePixels = 2, .outline = kInk});
  // The frame last, over pieces that reach past the picture's edges.
  r.Add(ShapeLayer{.shape = Shape{.kind = ShapeKind::RoundedBox, .size = kSize, .radius = 0}, .fill = Color::Clear(),
                   .outlinePixels = 3, .outline = kInk});
  return engine::Sprite::Create(r.Resolution(1).Named("map picture " + map.name));
}

}  // namespace game
