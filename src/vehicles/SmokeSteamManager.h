#pragma once
// Smoke from a driven wheel: it puffs while the wheel spins on the ground (above 10 degrees a
// second). The first time the wheel leaves the ground the smoke is let go where it is and fades
// out a second later; it does not come back.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class WheelJoint2D;
class ParticleSystem;
}  // namespace engine

namespace game {

class SmokeSteamManager : public engine::Component {
 public:
  static constexpr float kProbeLength = 0.25f;
  static constexpr float kMinSpin = 10;  // degrees per second

  engine::Ref<engine::WheelJoint2D> wheel2D;
  engine::Ref<engine::ParticleSystem> parS;
  engine::Ref<engine::GameObject> transCheck;  // the probe point at the bottom of the wheel
  int maskGround = 0;                          // layer index of "GROUND"
  bool enablePars = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  engine::Coroutine delay_();
};

}  // namespace game
