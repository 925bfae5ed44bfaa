#include "menu/Intro.h"

#include "platform/core/Time.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

void Intro::Awake() {
  // Whatever slow motion was left behind (the last game's, or this menu's own frozen intro),
  // the crash plays at normal speed with the physics step at its normal length.
  engine::Time::setTimeScale(1);
  engine::Time::setFixedDeltaTime(kFixedStep);
  if (vehiclesMovement) vehiclesMovement->_Start();
  StartCoroutine(LaunchSoon());
}

engine::Coroutine Intro::LaunchSoon() {
  co_await engine::WaitForSecondsRealtime(kLaunchDelay);
  if (vehiclesMovement) vehiclesMovement->_MoveVehicles(1);
}

}  // namespace game
