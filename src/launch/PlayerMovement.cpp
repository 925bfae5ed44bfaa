/*
 * Runs the dummy's body from placement to the end of the game. _Start freezes the bodies and
 * resets the run; a launch or StartWithVehicles frees them and sets checking, which lets Update
 * watch for rest, leaving the map or the time limit. Those lead to EndGame, which hands air time,
 * broken bones and flips to the score. The parts in collisionControl work back through movement:
 * they read dame, add to countTimeBone and ask for whole-body effects. _Start has to come before a
 * launch, or its freeze would undo the release.
 */
#include "launch/PlayerMovement.h"

#include <cmath>
#include <string>

#include "hazards/AnimationPadding.h"
#include "hazards/AnimationPadding1.h"
#include "hazards/AnimationPadding2.h"
#include "hazards/AnimationPadding3.h"
#include "hazards/MapConfigScript.h"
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
  // Null entries are kept so that indexes match rg2dchils, which is why the loops over the parts
  // test each one.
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
  // Starting from the current angle keeps the placed pose from being counted as rotation by the
  // first CountFlips.
  lastAngle = RootAngle();
  angleAtLaunch = lastAngle;
  timerGame = 0;
  map_ = engine::FindObjectOfType<MapConfigScript>();
}

void PlayerMovement::_AddForceAtPosition() {
  // Only the first push of a game starts the clock and sets the angle Turns measures from; a
  // repeated push keeps both.
  if (!checking) {
    angleAtLaunch = RootAngle();
    timerGame = 0;
  }
  checking = true;
  // Kinematic bodies do not respond to forces, so they are released before the push at the end of
  // the frame.
  if (rg2d && rg2d->isKinematic()) rg2d->setKinematic(false);
  SetAllKinematic(false);
  StartCoroutine(PushAtEndOfFrame());
}

engine::Coroutine PlayerMovement::PushAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  if (rg2d && directionI) {
    // Direction has unit length, so power 1000 at ratio 0.5 pushes with a force of 500.
    engine::Vec3 force = directionI->Direction * (power * ratio);
    rg2d->AddForceAtPosition(force.xy(), directionI->transform().position().xy());
  }
  // Opens the speed check in Update, even when there was no directionI to push along.
  jump = true;
  timerAir = 0;
  setOnSidedown = false;
}

void PlayerMovement::_ADDFORCE(float ratioTemp) {
  ratio = ratioTemp;
  _AddForceAtPosition();
}

void PlayerMovement::StartWithVehicles() {
  if (!checking) {
    angleAtLaunch = RootAngle();
    timerGame = 0;
  }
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
  // Lets the next CheckEnd trigger put the normal limits back.
  changeLimit = false;
}

void PlayerMovement::setAllToNormal() {
  for (const auto& part : collisionControl)
    if (part) part->_setAngleNormal();
}

void PlayerMovement::showBoneALL() {
  // Several parts can be hit hard at once; the flag lets just the first start the display, until
  // ShowBoneAllFor clears it.
  if (isShowBoneall) return;
  isShowBoneall = true;
  for (const auto& part : collisionControl)
    if (part) part->showBoneAll();
}

void PlayerMovement::_takeDameALL() {
  for (const auto& part : collisionControl)
    if (part) part->_TakeDame();
}

bool PlayerMovement::SpacePushEnabled() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void PlayerMovement::Update() {
  // A developer's extra push, once launched on foot; players have no hidden control.
  if (SpacePushEnabled() && jump && checking && !withVehicles &&
      engine::Input::GetKeyDown(engine::KeyCode::Space))
    _AddForceAtPosition();
  if (checking) WatchForRest();
  // Happens once per launch, on the first frame faster than 10: the parts' inertia falls from 0.34
  // to 0.05, so the same torque spins them faster.
  if (!withVehicles && jump && !setOnSidedown && RootSpeed() > 10) {
    setOnSidedown = true;
    setInertia(0.05f);
    setAllRgToJump();
  }
  CountFlips();
  if (isAir) timerAir += engine::Time::deltaTime();
}

// Moving holds timer at 3; below speed 1 it runs down. The countdown appears under 2.5, after half
// a second, and the game ends under -0.4, after about 3.4 seconds of unbroken rest. A single
// faster frame puts it back to 3.
void PlayerMovement::WatchForRest() {
  timerGame += engine::Time::deltaTime();
  if (!intro && (OutOfMap() || timerGame >= maxGameSeconds)) {
    // Got away, or never settles: the game is over now, scored as any other.
    EndGame();
    dame = false;
    checking = false;
    return;
  }
  if (RootSpeed() < 1) {
    timer -= engine::Time::deltaTime();
    if (timer < 2.5f) {
      if (!intro) {
        // Rounding timer + 1 shows 3, 2, 1: a timer of 2.4 gives 3, 1.2 gives 2 and -0.3 gives 1.
        if (GUIManager::Instance)
          GUIManager::Instance->_Countdown(std::to_string(engine::Mathf::RoundToInt(timer + 1)));
        SetCameraFollowing(false);
      }
      // Hits during the countdown no longer count; moving again turns dame back on below.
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
  // The root's rotation is continuous (it is not wrapped), so the path since the last frame is
  // followed in half-degree steps: a spin that jumps over the band within one frame still passes
  // through it. A jump of more than ten turns is a teleport, not a spin: only its end is checked.
  const float angle = RootAngle();
  // A NaN or infinite angle would make the int conversion below undefined and, once stored in
  // lastAngle, spoil the following sweeps.
  if (!std::isfinite(angle)) return;
  const float swept = angle - lastAngle;
  // A sweep of 90 degrees takes 180 steps, and no movement takes 0, which skips the loop and its
  // division.
  const int steps = std::fabs(swept) > 3600 ? 1 : static_cast<int>(std::ceil(std::fabs(swept) / 0.5f));
  for (int i = 1; i <= steps; ++i) CheckFlipAt(lastAngle + swept * static_cast<float>(i) / static_cast<float>(steps));
  lastAngle = angle;
}

void PlayerMovement::CheckFlipAt(float angle) {
  // One pass through the band just below a full turn counts, after the body has been well
  // away from upright; either direction of rotation.
  float z = engine::Mathf::Repeat(angle, 360.0f);
  // A result of 360 itself, which rounding may give for a tiny negative angle, is read as upright,
  // not as inside the band.
  if (z >= 360.0f) z = 0;
  // From upright, turning through 120 clears addFlipTime and reaching 359 counts one flip. Rocking
  // between 340 and 10 afterwards adds nothing, since the flag is cleared only between 50 and 300.
  if (z > 358.0f) {
    if (!addFlipTime) {
      addFlipTime = true;
      angleMove += 1;
    }
  } else if (z > 50.0f && z < 300.0f) {
    addFlipTime = false;
  }
}

float PlayerMovement::RootAngle() const { return rg2d ? rg2d->transform().rotation() : transform().rotation(); }

// Net signed turns: from 0 to 720 gives 2, to -540 gives -1.5. Turning back subtracts here, while
// angleMove counts up in both directions.
float PlayerMovement::Turns() const { return (lastAngle - angleAtLaunch) / 360.0f; }

bool PlayerMovement::OutOfMap() const {
  const engine::Vec2 at = rg2d ? rg2d->transform().position().xy() : transform().position().xy();
  // Without a MapConfigScript no position is out of the map, and the time limit alone ends a game
  // that never rests.
  return map_ && !map_->Contains(at);
}

void PlayerMovement::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject& area = other.gameObject();
  if (area.CompareTag("Padding")) {
    OpenPad<AnimationPadding>();
    // Invoke uses the name registered in the constructor. The numbers run one ahead of the tags:
    // Padding closes through PaddingOnAnimation1, Padding1 through PaddingOnAnimation2.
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
  // Set again on each stay event, so leaving one platform while touching another marks the body
  // airborne only until the next one.
  if (area.CompareTag("PLATFORM")) isAir = false;
  if (area.CompareTag("CheckEnd") && !changeLimit) {
    setAllToNormal();
    changeLimit = true;
  }
}

void PlayerMovement::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag("PLATFORM")) isAir = true;
}

// The pad is looked up again on closing, so one that has gone in the meantime is skipped.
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

// Without a root body the speed reads 0, which WatchForRest takes as resting.
float PlayerMovement::RootSpeed() const { return rg2d ? rg2d->velocity().magnitude() : 0.0f; }

}  // namespace game
