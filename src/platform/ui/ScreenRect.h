#pragma once
// A rectangle in window pixels: origin at the top left, y down (the pointer's pixels).
#include "platform/core/Math.h"

namespace engine {

struct ScreenRect {
  Vec2 min{};   // top-left corner
  Vec2 size{};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y; }
};

}  // namespace engine
