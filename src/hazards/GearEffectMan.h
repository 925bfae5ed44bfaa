#pragma once
// The burst of gears where a vehicle part breaks off, drawn from a pool.
#include "hazards/CreateObjectPooling.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class GearEffectMan : public engine::Component {
 public:
  static engine::Ref<GearEffectMan> Instance;  // published when created

  engine::Ref<CreateObjectPooling> Ob;

  void Awake() override;

  void play(engine::Vec3 pos);
};

}  // namespace game
