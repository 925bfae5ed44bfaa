#pragma once
// How a sprite looks, as data: layers of shapes painted one over the other into a small RGBA
// image. Every world sprite reads as a solid toy: rounded corners, a 2-3 pixel darker outline, a
// soft highlight on the upper side, optionally a vertical gradient and inner marks (the dummy's
// black-and-yellow quartered target, a coin's rim, an icon's glyph).
//
//   auto crate = Sprite::Create(SpriteRecipe::Box({1, 1}, Color::Hex(0xB07A45))
//                                   .Gradient(Color::Hex(0xC98D55), Color::Hex(0x8E5E33)));
//   auto head = Sprite::Create(SpriteRecipe::Circle(0.5f, Color::Hex(0xFFD21F))
//                                  .TargetMark({0, 0}, 0.3f));
//
// Geometry is in the recipe's units (world units for world sprites, canvas units for widgets),
// measured from the sprite's centre, y up; outline widths are texture pixels.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class ShapeKind : uint8_t { RoundedBox, Capsule, Ellipse, Polygon, Ring };

struct Shape {
  ShapeKind kind = ShapeKind::RoundedBox;
  Vec2 center{};
  Vec2 size{1, 1};      // bounding box (RoundedBox, Capsule, Ellipse, Ring's outer diameter)
  float radius = -1;    // RoundedBox corner radius (< 0: a fifth of the short side);
                        // Ring: thickness; Polygon: rounding of the corners
  float rotation = 0;   // degrees counter-clockwise about center
  float arcDegrees = 360;    // Ring only: the part of the ring drawn, from the top clockwise
  std::vector<Vec2> points{};  // Polygon: corners around center
  bool operator==(const Shape&) const = default;
};

struct ShapeLayer {
  Shape shape{};
  Color fill = Color::White();
  bool gradient = false;          // vertical: fill at the top, fillBottom at the bottom
  Color fillBottom = Color::White();
  bool quartered = false;         // target mark: quarters alternate fill and quarterColor
  Color quarterColor = Color::Black();
  float outlinePixels = 0;
  Color outline = Color::Clear(); // fully transparent: a darker shade of the fill
  float highlight = 0;            // 0..1: soft light on the upper side
  bool operator==(const ShapeLayer&) const = default;
};

struct SpriteRecipe {
  std::string name{};         // shown in diagnostics only
  Vec2 size{1, 1};            // the sprite's size in its units
  float pixelsPerUnit = 100;  // texture resolution
  Vec2 pivot{0.5f, 0.5f};     // 0..1 from the lower-left corner
  float sliceBorder = 0;      // > 0: widgets stretch it as nine slices with this border (units)
  std::vector<ShapeLayer> layers{};

  // The base shape filling the sprite, with the house outline (3 px, darker) and highlight.
  static SpriteRecipe Box(Vec2 size, Color fill, float cornerRadius = -1);
  static SpriteRecipe Capsule(Vec2 size, Color fill);
  static SpriteRecipe Circle(float diameter, Color fill);
  static SpriteRecipe Ellipse(Vec2 size, Color fill);
  // Corners in units from the centre; the sprite's size is their bounding box around the centre.
  static SpriteRecipe Polygon(std::vector<Vec2> points, Color fill, float rounding = 0);
  static SpriteRecipe Ring(float diameter, float thickness, Color fill);
  // A flat shape with no outline nor highlight (particles, widget glyphs, backdrops).
  static SpriteRecipe Flat(Shape shape, Vec2 size, Color fill);

  // Modifiers of the base (first) layer.
  SpriteRecipe& Gradient(Color top, Color bottom);
  SpriteRecipe& Outline(float pixels, Color color = Color::Clear());
  SpriteRecipe& Highlight(float amount);
  // More layers painted over the base.
  SpriteRecipe& Add(ShapeLayer layer);
  SpriteRecipe& TargetMark(Vec2 center, float diameter, Color a = Color::Hex(0x111111),
                           Color b = Color::Hex(0xFFD21F));
  SpriteRecipe& Resolution(float pixelsPerUnitValue);
  SpriteRecipe& Pivot(Vec2 p);
  SpriteRecipe& Sliced(float border);
  SpriteRecipe& Named(std::string n);

  // Everything that affects the pixels, as text: equal keys give the same sprite.
  std::string Key() const;
  // The recipe a key was made from (to the key's precision, so its own key is the same key):
  // a replay names its sprites by key, and a run that never built them makes them from it.
  // False when the text is not such a key.
  static bool FromKey(const std::string& key, SpriteRecipe& out);
  // Equal recipes have equal keys; the hash is of the exact values, cheaper than the key.
  bool operator==(const SpriteRecipe&) const = default;
  size_t Hash() const;
};

// A layer of one plain colour, with no outline nor highlight: the marks and glyphs painted over
// a base.
ShapeLayer FlatLayer(Shape shape, Color fill);

// Corner lists for common polygons (units, around the origin).
namespace Shapes {
std::vector<Vec2> RegularPolygon(int corners, float radius, float rotationDegrees = 90);
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);
std::vector<Vec2> Gear(int teeth, float outerRadius, float innerRadius);
// Pointing right, centred on the origin: shaft and head.
std::vector<Vec2> Arrow(float length, float shaftWidth, float headWidth, float headLength);
}  // namespace Shapes

// A darker or lighter shade of a colour (amount 0..1), alpha kept.
Color Darker(Color c, float amount = 0.35f);
Color Lighter(Color c, float amount = 0.35f);

}  // namespace engine
