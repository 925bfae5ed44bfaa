/*
 * Supplies one circle at the offset; a negative radius is stored as zero.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::setRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(Shapes& out) const { out.Circle(offset(), radius_); }

}  // namespace engine
