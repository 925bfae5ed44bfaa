/*
 * Builds a four-corner polygon around the offset; a size of (-2, 3) is stored as (2, 3), with
 * corners at ±1 and ±1.5.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(Shapes& out) const {
  Vec2 h = size_ * 0.5f, o = offset();
  Vec2 corners[4] = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
  out.Polygon(corners, 4);
}

}  // namespace engine
