#pragma once
// A pose's launch marker: where the dummy stands, which way it is pushed and how hard. The push
// is applied at the marker's own position, not at PosStart.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class DirectionAddForce : public engine::Component {
 public:
  engine::Ref<engine::GameObject> posEnd;    // the point the launch aims at
  engine::Vec3 Direction{};                  // unit vector from the marker towards posEnd
  engine::Ref<engine::GameObject> PosStart;  // where the dummy of this pose stands
  float power = 0;                           // launch force magnitude

  // Taken once, when the marker first becomes active.
  void Start() override;
};

}  // namespace game
