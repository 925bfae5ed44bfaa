#pragma once
// Starts the menu intro's slow motion a moment after the first crash into its object, so the
// dummy hangs in the air over the blast behind the menu.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"

namespace game {

class IntroSlowMotionCue : public engine::Component {
 public:
  float delay = 0.3f;  // scaled seconds from the first strike
  bool cued = false;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  engine::Coroutine SlowSoon();
};

}  // namespace game
