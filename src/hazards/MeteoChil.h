#pragma once
// One falling rock: whatever it strikes first, it explodes there and is gone.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class EffectTNT;

class MeteoChil : public engine::Component {
 public:
  engine::Ref<EffectTNT> tnt;  // the rock's explosion, a child of the rock

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  bool landed_ = false;  // several contacts can begin in the step it lands
};

}  // namespace game
