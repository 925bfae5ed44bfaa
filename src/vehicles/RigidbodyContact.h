#pragma once
// On a rider template: the fixed joints by which the rider's hands hold the vehicle. They get
// their break force when the rider is created, so a hard crash tears the hands loose.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class FixedJoint2D;
}

namespace game {

class RigidbodyContact : public engine::Component {
 public:
  std::vector<engine::Ref<engine::FixedJoint2D>> fixedJointARM;
  float breakForceARM = 0;  // force units

  void Awake() override;
};

}  // namespace game
