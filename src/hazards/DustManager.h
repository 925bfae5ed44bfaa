#pragma once
// The scene's dust and blood puffs, each drawn from its own pool.
#include "hazards/CreateObjectPooling.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class DustManager : public engine::Component {
 public:
  static engine::Ref<DustManager> Instance;  // published when the scene starts

  engine::Ref<CreateObjectPooling> obs;     // dust
  engine::Ref<CreateObjectPooling> Bloods;  // blood

  void Start() override;

  void play(engine::Vec3 pos);
  void playBlood(engine::Vec3 pos);
};

}  // namespace game
