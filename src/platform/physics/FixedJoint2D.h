#pragma once
// Holds the joint's body to the connected body (or the world) in the pose they had when the
// joint was built. Disable the component to let go; enable it to hold again where they are.
// A frequency above 0 softens the angular hold.
#include "platform/physics/Joint2D.h"

namespace engine {

class FixedJoint2D : public Joint2D {
 public:
  float frequency() const { return frequency_; }
  float dampingRatio() const { return dampingRatio_; }
  void setSpring(float frequencyHz, float dampingRatio);

 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

 private:
  float frequency_ = 0;
  float dampingRatio_ = 0;
};

}  // namespace engine
