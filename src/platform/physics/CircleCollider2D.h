#pragma once
// A circle centred on the offset. Its radius can change at run time: a growing circle pushes the
// bodies it overlaps out of its way.
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  void BuildShapes(Shapes& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
