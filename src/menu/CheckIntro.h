#pragma once
// The object the menu intro's vehicle crashes into: it explodes once (particles, and a blast
// while the player has not pressed Play yet), and every strike asks the menu panel to show.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/fx/ParticleSystem.h"

namespace game {

class CheckIntro : public engine::Component {
 public:
  static constexpr float kBlastSeconds = 1.0f;  // scaled seconds the blast sounds

  engine::Ref<engine::ParticleSystem> pars;
  bool play = false;

  CheckIntro();
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void turnoffbombsound();
};

}  // namespace game
