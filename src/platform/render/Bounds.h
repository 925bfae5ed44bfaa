#pragma once
// An axis-aligned box in world units (a sprite's bounds, a camera's view).
#include "platform/core/Math.h"

namespace engine {

struct Bounds {
  Vec2 center{};
  Vec2 size{};
  Vec2 extents() const { return size * 0.5f; }
  Vec2 min() const { return center - extents(); }
  Vec2 max() const { return center + extents(); }
  bool Contains(Vec2 p) const {
    Vec2 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
};

}  // namespace engine
