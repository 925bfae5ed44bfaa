#pragma once
// An open line through points (ground, ramps), smooth across its inner corners. Solid from both
// sides by default; one-sided, it is solid only on the left of its direction of travel (a
// ground line then runs right to left), which costs less.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
  bool oneSided() const { return oneSided_; }
  void setOneSided(bool oneSided);

 protected:
  void BuildShapes(Shapes& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
  bool oneSided_ = false;
};

}  // namespace engine
