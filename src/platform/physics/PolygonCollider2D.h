#pragma once
// A simple polygon (convex or not) from its outline. Convex outlines of up to 8 points are one
// shape; others are cut into triangles.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(Shapes& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
