#include "launch/PlayerMovement.h"

#include <string>

#include "hazards/AnimationPadding.h"
#include "hazards/AnimationPadding1.h"
#include "hazards/AnimationPadding2.h"
#include "hazards/AnimationPadding3.h"
#include "launch/BadLogic.h"
#include "launch/CollisionControl.h"
#include "launch/PlayerControlManager.h"
#include "menu/SoundScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "scoring/GUIManager.h"
#include "scoring/ScoreManager.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

namespace {
// The pad of one kind in the scene, looked up at the moment of the call.
template <class Pad>
void OpenPad() {
  if (Pad* pad = engine::FindObjectOfType<Pad>()) pad->PaddingOnAnimation();
  if (SoundScript::Instance) SoundScript::Instance->PaddingSoundCall();
}
template <class Pad>
void ClosePad() {
  if (Pad* pad = engine::FindObjectOfType<Pad>()) pad->PaddingOnAnimation1();
}
}  // namespace

PlayerMovement::PlayerMovement() {
  RegisterOperation("PaddingOnAnimation1", [this] { PaddingOnAnimation1(); });
  RegisterOperation("PaddingOnAnimation2", [this] { PaddingOnAnimation2(); });
  RegisterOperation("PaddingOnAnimation3", [this] { PaddingOnAnimation3(); });
  RegisterOperation("PaddingOnAnimation4", [this] { PaddingOnAnimation4(); });
  RegisterOperation("_AddForceAtPosition", [this] { _AddForceAtPosition(); });
}

void PlayerMovement::Awake() {
  collisionControl.clear();
  collisionControl.reserve(rg2dchils.size());
  for (const auto& body : rg2dchils)
    collisionControl.push_back(body ? body->gameObject().GetComponent<CollisionControl>() : nullptr);
  powerEject = localEject ? powerLocalEject : BadLogic::powerEject;
  changeLimit = false;
}

void PlayerMovement::_Start() {
  if (pointStart) transform().setPosition(pointStart->transform().position());
  if (rg2d) rg2d->setKinematic(true);
  SetAllKinematic(true);
  setInertia(0.34f);
  dame = true;
  checking = false;
  changeLimit = false;
  setOnSidedown = false;
  jump = false;
  intro = !GUIManager::Instance;
  angleMove = 0;
}

void PlayerMovement::_AddForceAtPosition() {
  checking = true;
  if (rg2d && rg2d->isKinematic()) rg2d->setKinematic(false);
  SetAllKinematic(false);
  StartCoroutine(PushAtEndOfFrame());
}

engine::Coroutine PlayerMovement::PushAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  if (rg2d && directionI) {
    engine::Vec3 force = directionI->Direction * (power * ratio);
    rg2d->AddForceAtPosition(force.xy(), directionI->transform().position().xy());
  }
  jump = true;
  timerAir = 0;
  setOnSidedown = false;
}

void PlayerMovement::_ADDFORCE(float ratioTemp) {
  ratio = ratioTemp;
  _AddForceAtPosition();
}

void PlayerMovement::StartWithVehicles() {
  checking = true;
  changeLimit = false;
  if (rg2d) rg2d->setKinematic(false);
  SetAllKinematic(false);
  setInertia(0.34f);
}

void PlayerMovement::_Eject(engine::Vec2 direction) {
  setAllRgToJump();
  if (rg2d) rg2d->AddForce(direction * powerEject);
}

void PlayerMovement::setInertia(float value) {
  for (const auto& body : rg2dchils)
    if (body) body->setInertia(value);
}

void PlayerMovement::setAllRgToJump() {
  for (const auto& part : collisionControl)
    if (part) part->_setAngleOnJump();
  changeLimit = false;
}

void PlayerMovement::setAllToNormal() {
  for (const auto& part : collisionControl)
    if (part) part->_setAngleNormal();
}

void PlayerMovement::showBoneALL() {
  if (isShowBoneall) return;
  isShowBoneall = true;
  for (const auto& part : collisionControl)
    if (part) part->showBoneAll();
}

void PlayerMovement::_takeDameALL() {
  for (const auto& part : collisionControl)
    if (part) part->_TakeDame();
}

void PlayerMovement::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) _AddForceAtPosition();
  if (checking) WatchForRest();
  if (!withVehicles && jump && !setOnSidedown && RootSpeed() > 10) {
    setOnSidedown = true;
    setInertia(0.05f);
    setAllRgToJump();
  }
  CountFlips();
  if (isAir) timerAir += engine::Time::deltaTime();
}

void PlayerMovement::WatchForRest() {
  if (RootSpeed() < 1) {
    timer -= engine::Time::deltaTime();
    if (timer < 2.5f) {
      if (!intro) {
        if (GUIManager::Instance)
          GUIManager::Instance->_Countdown(std::to_string(engine::Mathf::RoundToInt(timer + 1)));
        SetCameraFollowing(false);
      }
      dame = false;
    }
    if (timer < -0.4f) {
      if (!intro) EndGame();
      dame = false;
      checking = false;
    }
  } else {
    timer = 3;
    dame = true;
    if (!intro) {
      if (GUIManager::Instance) GUIManager::Instance->disable_txtCountdown();
      SetCameraFollowing(true);
    }
  }
}

void PlayerMovement::EndGame() {
  ScoreManager* score = ScoreManager::Instance.get();
  GUIManager* hud = GUIManager::Instance.get();
  if (!score || score->curScore < 1) {
    // Nothing was hurt: no results, just a fresh launch.
    if (hud) hud->_reset();
    return;
  }
  float vehicleBreaks = 0;
  if (withVehicles && PlayerControlManager::Instance &&
      PlayerControlManager::Instance->vehiclesMovement)
    vehicleBreaks = PlayerControlManager::Instance->vehiclesMovement->CountBreakVehicles();
  score->SetScoreALL(timerAir, static_cast<float>(countTimeBone), angleMove, vehicleBreaks);
  BadLogic::playing = false;
  if (hud) {
    hud->OnEndGame();
    hud->disable_txtCountdown();
  }
}

void PlayerMovement::CountFlips() {
  // One pass through the band just below a full turn counts, after the body has been well
  // away from upright; either direction of rotation.
  const engine::Transform& root = rg2d ? rg2d->transform() : transform();
  float z = engine::Mathf::Repeat(root.rotation(), 360.0f);
  if (z >= 360.0f) z = 0;
  if (z > 358.0f) {
    if (!addFlipTime) {
      addFlipTime = true;
      angleMove += 1;
    }
  } else if (z > 50.0f && z < 300.0f) {
    addFlipTime = false;
  }
}

void PlayerMovement::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject& area = other.gameObject();
  if (area.CompareTag("Padding")) {
    OpenPad<AnimationPadding>();
    Invoke("PaddingOnAnimation1", 0.2f);
  }
  if (area.CompareTag("Padding1")) {
    OpenPad<AnimationPadding1>();
    Invoke("PaddingOnAnimation2", 0.2f);
  }
  if (area.CompareTag("Padding2")) {
    OpenPad<AnimationPadding2>();
    Invoke("PaddingOnAnimation3", 0.2f);
  }
  if (area.CompareTag("Padding3")) {
    OpenPad<AnimationPadding3>();
    Invoke("PaddingOnAnimation4", 0.2f);
  }
}

void PlayerMovement::OnTriggerStay2D(engine::Collider2D& other) {
  const engine::GameObject& area = other.gameObject();
  if (area.CompareTag("PLATFORM")) isAir = false;
  if (area.CompareTag("CheckEnd") && !changeLimit) {
    setAllToNormal();
    changeLimit = true;
  }
}

void PlayerMovement::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag("PLATFORM")) isAir = true;
}

void PlayerMovement::PaddingOnAnimation1() { ClosePad<AnimationPadding>(); }
void PlayerMovement::PaddingOnAnimation2() { ClosePad<AnimationPadding1>(); }
void PlayerMovement::PaddingOnAnimation3() { ClosePad<AnimationPadding2>(); }
void PlayerMovement::PaddingOnAnimation4() { ClosePad<AnimationPadding3>(); }

void PlayerMovement::SetCameraFollowing(bool on) {
  if (PlayerControlManager::Instance) PlayerControlManager::Instance->StatusCam(on);
}

void PlayerMovement::SetAllKinematic(bool kinematic) {
  for (const auto& body : rg2dchils)
    if (body) body->setKinematic(kinematic);
}

float PlayerMovement::RootSpeed() const { return rg2d ? rg2d->velocity().magnitude() : 0.0f; }

}  // namespace game
