#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::setSize(Vec2 size) {
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
  direction_ = d;
  ShapeChanged();
}

// Box2D has no capsule: a box between two circles on the same body.
void CapsuleCollider2D::BuildShapes(Shapes& out) const {
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float width = vertical ? size_.x : size_.y;   // across
  const float length = vertical ? size_.y : size_.x;  // along
  const float r = width * 0.5f;
  const float half = length * 0.5f - r;  // from the centre to each circle's centre
  const Vec2 o = offset();
  if (half <= 0.005f) {
    out.Circle(o, std::max(width, length) * 0.5f);
    return;
  }
  auto along = [&](float a, float b) { return vertical ? o + Vec2{b, a} : o + Vec2{a, b}; };
  Vec2 box[4] = {along(-half, -r), along(half, -r), along(half, r), along(-half, r)};
  out.Polygon(box, 4);
  out.Circle(along(-half, 0), r);
  out.Circle(along(half, 0), r);
}

}  // namespace engine
