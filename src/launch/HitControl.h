#pragma once
// A pooled blood or dust puff: plays when its object is taken from the pool and hands itself
// back (deactivates) once its particles are done.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class HitControl : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> pars;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
