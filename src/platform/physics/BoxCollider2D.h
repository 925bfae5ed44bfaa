#pragma once
// A rectangle centred on the offset.
#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

 protected:
  void BuildShapes(Shapes& out) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
