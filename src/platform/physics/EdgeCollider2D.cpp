#include "platform/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::setOneSided(bool oneSided) {
  oneSided_ = oneSided;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(Shapes& out) const {
  std::vector<Vec2> p;
  p.reserve(points_.size());
  for (Vec2 v : points_) p.push_back(v + offset());
  // Two opposed one-sided lines make a line solid from both sides, still smooth at its corners.
  out.Chain(p.data(), static_cast<int>(p.size()), false, !oneSided_);
}

}  // namespace engine
