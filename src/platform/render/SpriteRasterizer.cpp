#include "platform/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kMaxSide = 2048;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float RoundedBoxDistance(Vec2 p, Vec2 half, float r) {
  r = Mathf::Clamp(r, 0.0f, std::min(half.x, half.y));
  Vec2 q{std::fabs(p.x) - half.x + r, std::fabs(p.y) - half.y + r};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float EllipseDistance(Vec2 p, Vec2 half) {
  if (std::fabs(half.x - half.y) < 1e-6f) return Length(p) - half.x;
  // A first-order approximation, exact on the edge, which is all anti-aliasing needs.
  float k0 = Length({p.x / half.x, p.y / half.y});
  float k1 = Length({p.x / (half.x * half.x), p.y / (half.y * half.y)});
  if (k1 < 1e-9f) return -std::min(half.x, half.y);
  return k0 * (k0 - 1.0f) / k1;
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
  const size_t n = v.size();
  if (n < 3) return 1e9f;
  float d = Vec2::Dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    Vec2 e = v[j] - v[i];
    Vec2 w = p - v[i];
    Vec2 b = w - e * Mathf::Clamp(Vec2::Dot(w, e) / Vec2::Dot(e, e), 0.0f, 1.0f);
    d = std::min(d, Vec2::Dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float RingDistance(Vec2 p, float outerRadius, float thickness, float arcDegrees) {
  float mid = outerRadius - thickness / 2;
  if (arcDegrees >= 360.0f) return std::fabs(Length(p) - mid) - thickness / 2;
  // Angle from the top, clockwise, in [0, 360).
  float a = std::atan2(p.x, p.y) * Mathf::Rad2Deg;
  if (a < 0) a += 360.0f;
  if (a <= arcDegrees) return std::fabs(Length(p) - mid) - thickness / 2;
  Vec2 start{0, mid};
  Vec2 end = Vec2{0, mid}.Rotated(-arcDegrees);
  return std::min(Length(p - start), Length(p - end)) - thickness / 2;
}

float SmoothStep01(float e0, float e1, float x) {
  float t = Mathf::Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

struct Rgba {
  float r, g, b, a;
};

Rgba Mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
Rgba FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }

// Porter-Duff "over" on straight-alpha colours.
void Over(Rgba& dst, Rgba src) {
  float outA = src.a + dst.a * (1 - src.a);
  if (outA <= 1e-6f) {
    dst = {0, 0, 0, 0};
    return;
  }
  dst.r = (src.r * src.a + dst.r * dst.a * (1 - src.a)) / outA;
  dst.g = (src.g * src.a + dst.g * dst.a * (1 - src.a)) / outA;
  dst.b = (src.b * src.a + dst.b * dst.a * (1 - src.a)) / outA;
  dst.a = outA;
}

// A polygon's rounding grows it; a negative value is the default "none", not a shrink.
float PolygonGrowth(const Shape& s) { return std::max(0.0f, s.radius); }

// Half extent of a shape's box, for gradients and the highlight.
Vec2 HalfExtent(const Shape& s) {
  if (s.kind != ShapeKind::Polygon) return s.size * 0.5f;
  Vec2 e{};
  for (Vec2 p : s.points) e = {std::max(e.x, std::fabs(p.x)), std::max(e.y, std::fabs(p.y))};
  return e + Vec2{PolygonGrowth(s), PolygonGrowth(s)};
}

// The corners of the shape's own box in its frame (a polygon's points need not be centred).
void LocalBox(const Shape& s, Vec2& lo, Vec2& hi) {
  if (s.kind == ShapeKind::Polygon && !s.points.empty()) {
    lo = hi = s.points[0];
    for (Vec2 p : s.points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const float g = PolygonGrowth(s);
    lo = lo - Vec2{g, g};
    hi = hi + Vec2{g, g};
    return;
  }
  Vec2 half = s.size * 0.5f;
  if (s.kind == ShapeKind::Ring) half = {half.x, half.x};  // the outer radius both ways
  lo = half * -1.0f;
  hi = half;
}

void PaintLayer(const ShapeLayer& layer, const SpriteRecipe& recipe, int w, int h, float ppu,
                std::vector<Rgba>& canvas) {
  const Shape& shape = layer.shape;
  const Vec2 half = HalfExtent(shape);
  const float minSidePx = 2 * std::min(half.x, half.y) * ppu;
  const Rgba outline = FromColor(layer.outline.a > 0 ? layer.outline : Darker(layer.fill));
  // Pixel bounds of the layer: its own box turned by its rotation, plus two pixels for the
  // anti-aliased edge. Long thin shapes scan only the pixels they can touch.
  Vec2 boxLo, boxHi;
  LocalBox(shape, boxLo, boxHi);
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (Vec2 corner : {boxLo, boxHi, Vec2{boxLo.x, boxHi.y}, Vec2{boxHi.x, boxLo.y}}) {
    const Vec2 u = shape.center + corner.Rotated(shape.rotation);
    minX = std::min(minX, u.x), maxX = std::max(maxX, u.x);
    minY = std::min(minY, u.y), maxY = std::max(maxY, u.y);
  }
  const float margin = 2.0f / ppu;
  auto toPx = [&](float ux, float uy) {
    return Vec2{(ux + recipe.size.x / 2) * ppu + 1, (recipe.size.y / 2 - uy) * ppu + 1};
  };
  Vec2 lo = toPx(minX - margin, maxY + margin);
  Vec2 hi = toPx(maxX + margin, minY - margin);
  int x0 = std::max(0, static_cast<int>(std::floor(std::max(lo.x, -1.0f)))),
      x1 = std::min(w, static_cast<int>(std::ceil(std::min(hi.x, static_cast<float>(w)))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::max(lo.y, -1.0f)))),
      y1 = std::min(h, static_cast<int>(std::ceil(std::min(hi.y, static_cast<float>(h)))));
  for (int j = y0; j < y1; ++j) {
    for (int i = x0; i < x1; ++i) {
      Vec2 u{(static_cast<float>(i) + 0.5f - 1) / ppu - recipe.size.x / 2,
             recipe.size.y / 2 - (static_cast<float>(j) + 0.5f - 1) / ppu};
      Vec2 local = (u - shape.center).Rotated(-shape.rotation);
      float dPx = ShapeDistance(shape, local) * ppu;
      float coverage = Mathf::Clamp01(0.5f - dPx);
      if (coverage <= 0) continue;
      float yNorm = Mathf::Clamp01((local.y + half.y) / (2 * half.y));  // 0 bottom, 1 top
      Rgba c = layer.gradient ? Mix(FromColor(layer.fillBottom), FromColor(layer.fill), yNorm)
                              : FromColor(layer.fill);
      if (layer.quartered) {
        bool own = local.x * local.y >= 0;
        float edge = std::min(std::fabs(local.x), std::fabs(local.y)) * ppu;
        float t = Mathf::Clamp01(edge + 0.5f);
        Rgba other = FromColor(layer.quarterColor);
        c = own ? Mix(Mix(c, other, 0.5f), c, t) : Mix(Mix(c, other, 0.5f), other, t);
      }
      if (layer.highlight > 0) {
        float inset = layer.outlinePixels + 0.10f * minSidePx;
        float mask = Mathf::Clamp01((-dPx - inset) / std::max(1.0f, 0.12f * minSidePx));
        float light = layer.highlight * 0.55f * mask * SmoothStep01(0.45f, 0.95f, yNorm);
        c = Mix(c, Rgba{1, 1, 1, c.a}, light);
      }
      if (layer.outlinePixels > 0) c = Mix(c, outline, Mathf::Clamp01(dPx + layer.outlinePixels + 0.5f));
      c.a *= coverage;
      Over(canvas[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)], c);
    }
  }
}

// Straight-alpha pixels are filtered colour and alpha apart: a texture scaled up on screen mixes
// an edge pixel's colour with its clear neighbours' black, a dark fringe that shows every texel
// as a step along a backdrop's skyline. Clear pixels beside painted ones take their colour (still
// clear), so the filter mixes only the alpha. Only clear pixels change, and they weigh nothing, so
// one pass in place reads the painted colours alone.
void BleedIntoClear(int w, int h, std::vector<Rgba>& canvas) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      Rgba& c = canvas[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)];
      if (c.a > 0) continue;
      float r = 0, g = 0, b = 0, weight = 0;
      for (int dj = -1; dj <= 1; ++dj) {
        for (int di = -1; di <= 1; ++di) {
          const int x = i + di, y = j + dj;
          if (x < 0 || y < 0 || x >= w || y >= h) continue;
          const Rgba& n = canvas[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
          r += n.r * n.a, g += n.g * n.a, b += n.b * n.a, weight += n.a;
        }
      }
      if (weight > 0) c = {r / weight, g / weight, b / weight, 0};
    }
  }
}
}  // namespace

float ShapeDistance(const Shape& s, Vec2 p) {
  Vec2 half = s.size * 0.5f;
  switch (s.kind) {
    case ShapeKind::RoundedBox:
      return RoundedBoxDistance(p, half, s.radius < 0 ? 0.2f * std::min(s.size.x, s.size.y) : s.radius);
    case ShapeKind::Capsule: return RoundedBoxDistance(p, half, std::min(half.x, half.y));
    case ShapeKind::Ellipse: return EllipseDistance(p, half);
    case ShapeKind::Polygon: return PolygonDistance(p, s.points) - std::max(0.0f, s.radius);
    case ShapeKind::Ring: return RingDistance(p, half.x, s.radius, s.arcDegrees);
  }
  return 1e9f;
}

RasterSize RasterSizeOf(const SpriteRecipe& recipe) {
  const float ppu = std::max(1e-3f, recipe.pixelsPerUnit);
  // One transparent pixel all round keeps the outer edge smooth when the texture is filtered.
  auto side = [ppu](float units) {
    const float px = std::ceil(units * ppu) + 2;
    if (!(px >= 3)) return 3;  // NaN too
    return px >= kMaxSide ? kMaxSide : static_cast<int>(px);
  };
  return {side(recipe.size.x), side(recipe.size.y)};
}

RasterImage RasterizeRecipe(const SpriteRecipe& recipe) {
  RasterImage img;
  const RasterSize size = RasterSizeOf(recipe);
  img.width = size.width;
  img.height = size.height;
  const float ppu = std::min((static_cast<float>(img.width) - 2) / std::max(recipe.size.x, 1e-6f),
                             (static_cast<float>(img.height) - 2) / std::max(recipe.size.y, 1e-6f));
  std::vector<Rgba> canvas(static_cast<size_t>(img.width) * static_cast<size_t>(img.height), Rgba{0, 0, 0, 0});
  for (const ShapeLayer& layer : recipe.layers) PaintLayer(layer, recipe, img.width, img.height, ppu, canvas);
  BleedIntoClear(img.width, img.height, canvas);
  img.rgba.resize(canvas.size() * 4);
  // Rounded to the nearest byte (halves up, as lround does for these non-negative values).
  auto byte = [](float v) { return static_cast<uint8_t>(v > 0 ? (v < 1 ? v * 255.0f + 0.5f : 255.0f) : 0.0f); };
  for (size_t k = 0; k < canvas.size(); ++k) {
    const Rgba& c = canvas[k];
    img.rgba[k * 4 + 0] = byte(c.r);
    img.rgba[k * 4 + 1] = byte(c.g);
    img.rgba[k * 4 + 2] = byte(c.b);
    img.rgba[k * 4 + 3] = byte(c.a);
  }
  return img;
}

}  // namespace engine
