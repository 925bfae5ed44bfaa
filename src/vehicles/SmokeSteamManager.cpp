#include "vehicles/SmokeSteamManager.h"

#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "vehicles/VehicleLayers.h"

namespace game {

void SmokeSteamManager::Awake() {
  maskGround = VehicleLayers::Ground();
  if (parS) parS->Stop();
}

void SmokeSteamManager::Update() {
  if (!parS || !transCheck) return;
  engine::Vec3 p = transCheck->transform().position();
  bool onGround = static_cast<bool>(
      engine::Physics2D::Raycast({p.x, p.y}, {0, -1}, kProbeLength, 1 << maskGround));
  if (onGround) {
    bool wheelHeld = wheel2D && !wheel2D->broken();
    if (wheelHeld) {
      if (wheel2D->jointSpeed() > kMinSpin && !parS->IsPlaying()) {
        parS->Clear();
        parS->Play();
      }
    } else if (parS->IsPlaying()) {
      parS->Stop();
    }
  } else if (!enablePars) {
    enablePars = true;
    parS->gameObject().SetParent(nullptr, true);  // the smoke stays behind in the world
    StartCoroutine(delay_());
  }
}

engine::Coroutine SmokeSteamManager::delay_() {
  co_await engine::WaitForSecondsRealtime(1);
  if (parS) parS->gameObject().SetActive(false);
}

void SmokeSteamManager::OnDestroy() {
  // Smoke that was let go belongs to this wheel still: it goes when the vehicle is removed.
  if (enablePars && parS) engine::Object::Destroy(&parS->gameObject());
}

}  // namespace game
