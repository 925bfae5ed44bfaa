#pragma once
// Starts the crash that plays by itself behind the start menu: normal time, the vehicle prepared
// with its dummy seated, then a full-power launch a tenth of a second of real time later.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace game {

class VehiclesMovement;

class Intro : public engine::Component {
 public:
  static constexpr float kLaunchDelay = 0.1f;  // real seconds
  static constexpr float kFixedStep = 0.02f;   // the physics step at time scale 1

  engine::Ref<VehiclesMovement> vehiclesMovement;

  void Awake() override;

 private:
  engine::Coroutine LaunchSoon();
};

}  // namespace game
