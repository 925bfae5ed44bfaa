/*
 * Turns the stored outline into Box2D polygons, either whole or as triangles. BuildShapes shifts
 * the points by the collider's offset and makes the winding counter-clockwise before anything
 * else, because the ear test in Triangulate reads a turn to the right as a reflex corner.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The
// default unit square gives 1.
float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) a += Vec2::Cross(p[i], p[(i + 1) % n]);
  return a * 0.5f;
}

// Convex here means that the corners never turn both ways. Turns within 1e-7 of straight count as
// neither, so collinear points are accepted.
bool IsConvex(const std::vector<Vec2>& p) {
  const size_t n = p.size();
  bool pos = false, neg = false;
  for (size_t i = 0; i < n; ++i) {
    float c = Vec2::Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
    if (c > 1e-7f) pos = true;
    if (c < -1e-7f) neg = true;
  }
  return !(pos && neg);
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside, which also rejects an ear
// that merely touches another corner.
bool InTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Vec2::Cross(b - a, q - a), d2 = Vec2::Cross(c - b, q - b), d3 = Vec2::Cross(a - c, q - c);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> p) {
  std::vector<std::array<Vec2, 3>> out;
  size_t guard = 0;
  while (p.size() > 3 && guard++ < 10000) {
    const size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (Vec2::Cross(b - a, c - b) <= 0) continue;  // reflex corner
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (InTriangle(p[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      // The indices have shifted and both neighbours have new angles, so the search starts over.
      break;
    }
    if (!clipped) break;  // not a simple polygon: keep what was cut
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}

}  // namespace

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(Shapes& out) const {
  std::vector<Vec2> p;
  p.reserve(points_.size());
  for (Vec2 v : points_) p.push_back(v + offset());
  if (p.size() < 3) return;
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (p.size() <= 8 && IsConvex(p)) {
    out.Polygon(p.data(), static_cast<int>(p.size()));
    return;
  }
  for (const auto& t : Triangulate(std::move(p))) out.Polygon(t.data(), 3);
}

}  // namespace engine
