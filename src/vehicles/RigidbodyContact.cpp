#include "vehicles/RigidbodyContact.h"

#include "platform/physics/FixedJoint2D.h"

namespace game {

void RigidbodyContact::Awake() {
  for (auto& joint : fixedJointARM)
    if (joint) joint->setBreakForce(breakForceARM);
}

}  // namespace game
