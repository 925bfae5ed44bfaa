#pragma once
// A rectangle with round ends fitting the size: vertical by default (round at top and bottom).
#include "platform/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void setDirection(CapsuleDirection2D d);

 protected:
  void BuildShapes(Shapes& out) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
