#pragma once
// Marks the world point a body part's hinge anchor is moved to by the part's
// delay_changeRotation.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class LegFix : public engine::Component {
 public:
  engine::Ref<engine::GameObject> AnchorHingeJoint;
};

}  // namespace game
