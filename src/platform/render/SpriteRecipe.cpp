/*
 * Builds sprite descriptions and converts them to and from text. A static builder makes a recipe
 * holding one base layer; chained modifiers then edit that layer, append others or set recipe-wide
 * values, each returning the same object. Key() and FromKey() must walk the fields in the same
 * order, so a field added to one has to be added to the other. Hash() reads the values directly,
 * and the Shapes helpers supply corner lists for polygons.
 */
#include "platform/render/SpriteRecipe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
constexpr float kHouseOutline = 3.0f;
constexpr float kHouseHighlight = 0.45f;

// The outline colour stays at its transparent default, which asks for a darker shade of the fill.
ShapeLayer HouseLayer(Shape shape, Color fill) {
  ShapeLayer l;
  l.shape = std::move(shape);
  l.fill = fill;
  l.fillBottom = fill;
  l.outlinePixels = kHouseOutline;
  l.highlight = kHouseHighlight;
  return l;
}

SpriteRecipe WithBase(Vec2 size, ShapeLayer layer, const char* name) {
  SpriteRecipe r;
  r.name = name;
  r.size = size;
  r.layers.push_back(std::move(layer));
  return r;
}

// Five significant digits: 0.123456 becomes "0.12346,". The comma ends the number, and
// KeyReader::Number() refuses one without it.
void Append(std::string& out, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.5g,", static_cast<double>(v));
  out += buf;
}
void Append(std::string& out, Vec2 v) { Append(out, v.x); Append(out, v.y); }
void Append(std::string& out, Color c) { Append(out, c.r); Append(out, c.g); Append(out, c.b); Append(out, c.a); }
}  // namespace

ShapeLayer FlatLayer(Shape shape, Color fill) {
  ShapeLayer l;
  l.shape = std::move(shape);
  l.fill = l.fillBottom = fill;
  return l;
}

// Scales towards black: at amount 0.35 a channel of 0.8 becomes 0.8 * 0.65 = 0.52. Clamping the
// amount keeps the factor within 0..1.
Color Darker(Color c, float amount) {
  float k = 1.0f - Mathf::Clamp01(amount);
  return {c.r * k, c.g * k, c.b * k, c.a};
}
// Closes part of the gap to white: at amount 0.35 a channel of 0.8 becomes 0.8 + 0.2 * 0.35 =
// 0.87.
Color Lighter(Color c, float amount) {
  float k = Mathf::Clamp01(amount);
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

SpriteRecipe SpriteRecipe::Box(Vec2 size, Color fill, float cornerRadius) {
  Shape s{.kind = ShapeKind::RoundedBox, .size = size, .radius = cornerRadius};
  return WithBase(size, HouseLayer(s, fill), "box");
}
SpriteRecipe SpriteRecipe::Capsule(Vec2 size, Color fill) {
  Shape s{.kind = ShapeKind::Capsule, .size = size};
  return WithBase(size, HouseLayer(s, fill), "capsule");
}
SpriteRecipe SpriteRecipe::Circle(float diameter, Color fill) {
  return Ellipse({diameter, diameter}, fill).Named("circle");
}
SpriteRecipe SpriteRecipe::Ellipse(Vec2 size, Color fill) {
  Shape s{.kind = ShapeKind::Ellipse, .size = size};
  return WithBase(size, HouseLayer(s, fill), "ellipse");
}
SpriteRecipe SpriteRecipe::Polygon(std::vector<Vec2> points, Color fill, float rounding) {
  Vec2 extent{};
  // The farthest corner on either side sets the half-size, keeping the origin at the sprite's
  // centre. Corners from x = -1 to 3 with rounding 0.5 give a width of (3 + 0.5) * 2 = 7, not 5.
  for (Vec2 p : points) extent = {std::max(extent.x, std::fabs(p.x)), std::max(extent.y, std::fabs(p.y))};
  Vec2 size = (extent + Vec2{rounding, rounding}) * 2.0f;
  Shape s{.kind = ShapeKind::Polygon, .size = size, .radius = rounding, .points = std::move(points)};
  return WithBase(size, HouseLayer(s, fill), "polygon");
}
SpriteRecipe SpriteRecipe::Ring(float diameter, float thickness, Color fill) {
  Shape s{.kind = ShapeKind::Ring, .size = {diameter, diameter}, .radius = thickness};
  return WithBase({diameter, diameter}, HouseLayer(s, fill), "ring");
}
SpriteRecipe SpriteRecipe::Flat(Shape shape, Vec2 size, Color fill) {
  return WithBase(size, FlatLayer(std::move(shape), fill), "flat");
}

// Needs a base layer: the static builders push one, but a default-constructed recipe has none for
// front() to return.
SpriteRecipe& SpriteRecipe::Gradient(Color top, Color bottom) {
  layers.front().gradient = true;
  layers.front().fill = top;
  layers.front().fillBottom = bottom;
  return *this;
}
SpriteRecipe& SpriteRecipe::Outline(float pixels, Color color) {
  layers.front().outlinePixels = pixels;
  layers.front().outline = color;
  return *this;
}
SpriteRecipe& SpriteRecipe::Highlight(float amount) {
  layers.front().highlight = amount;
  return *this;
}
SpriteRecipe& SpriteRecipe::Add(ShapeLayer layer) {
  layers.push_back(std::move(layer));
  return *this;
}
// Colour b becomes the fill, while a serves both the alternate quarters and the outline. The mark
// goes on top of the layers added so far.
SpriteRecipe& SpriteRecipe::TargetMark(Vec2 center, float diameter, Color a, Color b) {
  ShapeLayer l;
  l.shape = Shape{.kind = ShapeKind::Ellipse, .center = center, .size = {diameter, diameter}};
  l.fill = l.fillBottom = b;
  l.quartered = true;
  l.quarterColor = a;
  l.outlinePixels = 2.0f;
  l.outline = a;
  return Add(std::move(l));
}
SpriteRecipe& SpriteRecipe::Resolution(float value) {
  pixelsPerUnit = value;
  return *this;
}
SpriteRecipe& SpriteRecipe::Pivot(Vec2 p) {
  pivot = p;
  return *this;
}
SpriteRecipe& SpriteRecipe::Sliced(float border) {
  sliceBorder = border;
  return *this;
}
SpriteRecipe& SpriteRecipe::Named(std::string n) {
  name = std::move(n);
  return *this;
}

// The name is left out, so recipes differing only in name share a key. Polygon points are written
// without a count; the ';' after them tells the reader where they stop.
std::string SpriteRecipe::Key() const {
  std::string k;
  k.reserve(64 + layers.size() * 96);
  Append(k, size);
  Append(k, pixelsPerUnit);
  Append(k, pivot);
  Append(k, sliceBorder);
  for (const ShapeLayer& l : layers) {
    k += '|';
    // One character per kind, '0' for RoundedBox to '4' for Ring, since FromKey() reads back a
    // single character.
    k += static_cast<char>('0' + static_cast<int>(l.shape.kind));
    Append(k, l.shape.center);
    Append(k, l.shape.size);
    Append(k, l.shape.radius);
    Append(k, l.shape.rotation);
    Append(k, l.shape.arcDegrees);
    for (Vec2 p : l.shape.points) Append(k, p);
    k += ';';
    Append(k, l.fill);
    k += l.gradient ? 'g' : '-';
    Append(k, l.fillBottom);
    k += l.quartered ? 'q' : '-';
    Append(k, l.quarterColor);
    Append(k, l.outlinePixels);
    Append(k, l.outline);
    Append(k, l.highlight);
  }
  return k;
}

namespace {
// Reads what Key() wrote: numbers each followed by a comma, a few marks between them.
class KeyReader {
 public:
  // Points into the given string without copying it, so the string must outlive the reader and
  // stay unchanged.
  explicit KeyReader(const std::string& text) : p_(text.c_str()), end_(p_ + text.size()) {}
  bool failed() const { return failed_; }
  bool atEnd() const { return p_ == end_; }
  bool Next(char c) const { return p_ != end_ && *p_ == c; }
  char Mark() {
    if (p_ == end_) return Fail(), '\0';
    return *p_++;
  }
  float Number() {
    char* after = nullptr;
    const float v = std::strtof(p_, &after);
    // Fails when nothing was parsed or the comma is missing. From "1.5,2," it returns 1.5 and
    // leaves the position at the 2.
    if (after == p_ || after >= end_ || *after != ',') return Fail(), 0.0f;
    p_ = after + 1;
    return v;
  }
  Vec2 Pair() {
    const float x = Number();
    return {x, Number()};
  }
  Color Colour() {
    // Declarators are initialised left to right, so the channels are consumed in the order
    // Append() wrote them.
    const float r = Number(), g = Number(), b = Number();
    return {r, g, b, Number()};
  }
  bool Flag(char on) {
    const char c = Mark();
    if (c != on && c != '-') Fail();
    return c == on;
  }

 private:
  // Jumping to the end makes later reads fail too and return zeros, so callers can read several
  // fields before checking failed().
  void Fail() {
    failed_ = true;
    p_ = end_;
  }
  const char* p_;
  const char* end_;
  bool failed_ = false;
};
}  // namespace

// Parses into a local recipe, so out is untouched on failure. A key with no layers is accepted; an
// empty text fails at the first number.
bool SpriteRecipe::FromKey(const std::string& key, SpriteRecipe& out) {
  KeyReader in(key);
  SpriteRecipe r;
  r.name = "from a key";
  r.size = in.Pair();
  r.pixelsPerUnit = in.Number();
  r.pivot = in.Pair();
  r.sliceBorder = in.Number();
  while (!in.failed() && !in.atEnd()) {
    if (in.Mark() != '|') return false;
    ShapeLayer l;
    const int kind = in.Mark() - '0';
    // Ring must remain the last enumerator for this range check to hold. A Mark() at the end
    // returns '\0', which gives -48 and is refused here.
    if (kind < 0 || kind > static_cast<int>(ShapeKind::Ring)) return false;
    l.shape.kind = static_cast<ShapeKind>(kind);
    l.shape.center = in.Pair();
    l.shape.size = in.Pair();
    l.shape.radius = in.Number();
    l.shape.rotation = in.Number();
    l.shape.arcDegrees = in.Number();
    while (!in.failed() && !in.Next(';')) l.shape.points.push_back(in.Pair());
    in.Mark();  // the ';'
    l.fill = in.Colour();
    l.gradient = in.Flag('g');
    l.fillBottom = in.Colour();
    l.quartered = in.Flag('q');
    l.quarterColor = in.Colour();
    l.outlinePixels = in.Number();
    l.outline = in.Colour();
    l.highlight = in.Number();
    r.layers.push_back(std::move(l));
  }
  // A failed read also ends the loop, so this check separates a damaged key from a complete one.
  if (in.failed()) return false;
  out = std::move(r);
  return true;
}

namespace {
// Equal values hash alike: +0 and -0 compare equal, so both hash as +0.
void Mix(size_t& h, float v) {
  v += 0.0f;
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  h = (h ^ bits) * 0x100000001b3ull;
}
void Mix(size_t& h, Vec2 v) { Mix(h, v.x); Mix(h, v.y); }
void Mix(size_t& h, Color c) { Mix(h, c.r); Mix(h, c.g); Mix(h, c.b); Mix(h, c.a); }
}  // namespace

// Radius, arc, gradient, outline, highlight and the point coordinates are not mixed in; points
// count only by number. Two boxes differing just in corner radius therefore collide, and a lookup
// must confirm with ==.
size_t SpriteRecipe::Hash() const {
  size_t h = 0xcbf29ce484222325ull;
  Mix(h, size);
  Mix(h, pixelsPerUnit);
  Mix(h, pivot);
  Mix(h, sliceBorder);
  for (const ShapeLayer& l : layers) {
    h = (h ^ static_cast<size_t>(l.shape.kind)) * 0x100000001b3ull;
    Mix(h, l.shape.center);
    Mix(h, l.shape.size);
    Mix(h, l.shape.rotation);
    Mix(h, l.fill);
    h = (h ^ l.shape.points.size()) * 0x100000001b3ull;
  }
  return h;
}

namespace Shapes {
// Corners are evenly spaced from the start angle: four from 90 degrees fall at 90, 180, 270 and
// 360. A count of zero or less gives an empty list.
std::vector<Vec2> RegularPolygon(int corners, float radius, float rotationDegrees) {
  std::vector<Vec2> pts;
  for (int i = 0; i < corners; ++i)
    pts.push_back(Vec2{radius, 0}.Rotated(rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)));
  return pts;
}
// Even corners are tips and odd ones notches, 180 / points degrees apart. Five points give ten
// corners at 36 degree steps, with the first tip straight up.
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i)
    pts.push_back(Vec2{i % 2 ? innerRadius : outerRadius, 0}.Rotated(90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
  return pts;
}
// Each tooth adds four corners: inner, outer, outer, inner. With 8 teeth the step is 45 degrees,
// so a tooth spans 13.5 degrees either side of its centre at the root and 7.2 at the tip.
std::vector<Vec2> Gear(int teeth, float outerRadius, float innerRadius) {
  std::vector<Vec2> pts;
  const float step = 360.0f / static_cast<float>(teeth);
  for (int i = 0; i < teeth; ++i) {
    float a = step * static_cast<float>(i);
    pts.push_back(Vec2{innerRadius, 0}.Rotated(a - step * 0.30f));
    pts.push_back(Vec2{outerRadius, 0}.Rotated(a - step * 0.16f));
    pts.push_back(Vec2{outerRadius, 0}.Rotated(a + step * 0.16f));
    pts.push_back(Vec2{innerRadius, 0}.Rotated(a + step * 0.30f));
  }
  return pts;
}
std::vector<Vec2> Arrow(float length, float shaftWidth, float headWidth, float headLength) {
  // neck is the x where the head begins: length 4 and headLength 1.5 give h = 2 and neck = 0.5. A
  // headLength above length would put it left of the tail.
  float h = length / 2, s = shaftWidth / 2, w = headWidth / 2, neck = h - headLength;
  return {{-h, -s}, {neck, -s}, {neck, -w}, {h, 0}, {neck, w}, {neck, s}, {-h, s}};
}
}  // namespace Shapes

}  // namespace engine
