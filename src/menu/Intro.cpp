#include "menu/Intro.h"

#include "platform/core/Time.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

void Intro::Awake() {
  engine::Time::setTimeScale(1);  // a game left in slow motion or paused must not slow the intro
  if (vehiclesMovement) vehiclesMovement->_Start();
  StartCoroutine(LaunchSoon());
}

engine::Coroutine Intro::LaunchSoon() {
  co_await engine::WaitForSecondsRealtime(kLaunchDelay);
  if (vehiclesMovement) vehiclesMovement->_MoveVehicles(1);
}

}  // namespace game
