#pragma once
// A breakable wheel or part of a vehicle. When the physics removes its joint (the break limit
// was exceeded) the part counts as broken, crunches with a gear burst, and comes loose from the
// vehicle as a free object where it is.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class WheelJoint2D;
class FixedJoint2D;
}  // namespace engine

namespace game {

class WheelScript : public engine::Component {
 public:
  bool isWheel = false;                         // hangs on wheelJoint, else on fixedJoint
  engine::Ref<engine::WheelJoint2D> wheelJoint;
  engine::Ref<engine::FixedJoint2D> fixedJoint;
  bool breaked = false;

  void Awake() override;
  void Update() override;

  bool checkVehibreak() const { return breaked; }
  // The gear burst at the part's current place.
  void playClip();

 private:
  bool JointGone() const;
  void Crunch();
};

}  // namespace game
