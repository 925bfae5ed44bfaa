/*
 * Takes a vehicle from parked to launched and follows its rider out of the seat. _Start parks the
 * body and seats a rider, whose holds are tied to the vehicle; _MoveVehicles frees the body and
 * runs the motors for a time. Update then watches the seat line, and once the rider has left it
 * restores rider and vehicle collisions until the two touch. The eject button and a torn hold both
 * release the remaining holds before pushing the rider along the eject line.
 */
#include "vehicles/VehiclesMovement.h"

#include "hazards/DustManager.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "scoring/GUIManager.h"
#include "vehicles/RigidbodyContact.h"
#include "vehicles/VehiclesCreatePlayer.h"
#include "vehicles/VehicleLayers.h"
#include "vehicles/WheelScript.h"

namespace game {

VehiclesMovement::VehiclesMovement() {
  RegisterOperation("_Eject", [this] { _Eject(); });
  RegisterOperation("PrevPose", [this] { PrevPose(); });
  RegisterOperation("NextPose", [this] { NextPose(); });
  RegisterOperation("OutVehicle", [this] { OutVehicle(); });
}

void VehiclesMovement::Awake() {
  maskPlayer = VehicleLayers::Player();
  maskVehicles = VehicleLayers::Vehicles();
  ignore_Collision(true);
  currentIndexPose = 0;
  maxIndexPose = _CreatePlayer ? static_cast<int>(_CreatePlayer->posSpawn.size()) : 0;
  duration = 10000;
}

// Needs Awake to have run, since the layer indices and pose count come from there. The motors get
// their speed and torque here but stay off, so the launch only has to switch them on.
void VehiclesMovement::_Start() {
  if (rg2d) rg2d->setKinematic(true);
  for (auto& joint : wheelJonit2D) {
    motor.motorSpeed = speedMotor;
    motor.maxMotorTorque = kMaxMotorTorque;
    if (!joint) continue;
    joint->setMotorSpeed(motor.motorSpeed);
    joint->setMaxMotorTorque(motor.maxMotorTorque);
    joint->setUseMotor(false);
  }
  createPlayer();
  ignore_Collision(true);
  playerExit = false;
  // Arms the one-time work that Update does on the frame after the rider leaves the seat.
  ignorePlayer = true;
  // The wheels and parts hang still where the vehicle was built until the launch wakes them:
  // every ride starts from the same pose however long it waited.
  for (engine::Rigidbody2D* body : gameObject().GetComponentsInChildren<engine::Rigidbody2D>())
    if (body != rg2d.get() && !body->isKinematic()) body->Sleep();
}

void VehiclesMovement::createPlayer() {
  engine::GameObject* rider = _CreatePlayer ? _CreatePlayer->_Player(currentIndexPose) : nullptr;
  playerMovenent = rider ? rider->GetComponent<PlayerMovement>() : nullptr;
  if (!playerMovenent) return;
  if (intro) rider->transform().Rotate(-120);
  contactARM = playerMovenent->contactRg;
  if (contactARM) _ContactToARM();
  playerMovenent->_Start();
}

void VehiclesMovement::_ContactToARM() {
  rgTemp = playerMovenent ? playerMovenent->GetComponent<RigidbodyContact>() : nullptr;
  if (!rgTemp) return;
  // Pose 3 is tied to the second body even when isChair is false; the other poses follow isChair.
  engine::Rigidbody2D* hold = (isChair || currentIndexPose == 3) ? ShopcartContact.get() : rg2d.get();
  for (auto& joint : rgTemp->fixedJointARM)
    if (joint) joint->setConnectedBody(hold);
  engine::Ref<VehiclesMovement> self(this);
  rgTemp->onTornOff = [self] {
    if (self) self->ThrowRider();
  };
}

void VehiclesMovement::ThrowRider() {
  if (!intro && GUIManager::Instance) GUIManager::Instance->hideButtonEject();
  // Letting go comes first, or the holds still intact would drag the vehicle along with the push.
  LetGo();
  if (playerMovenent) playerMovenent->_Eject(EjectDirection() * crashThrow);
}

void VehiclesMovement::_MoveVehicles(float ratioDuration) {
  if (GUIManager::Instance) GUIManager::Instance->showButtonEject();
  if (rg2d) rg2d->setKinematic(false);
  if (playerMovenent) playerMovenent->StartWithVehicles();
  SetMotors(true);
  // The run scales with the charge: a duration of 10000 at ratio 0.001 gives 10 seconds.
  StartCoroutine(delay_Move(duration * ratioDuration));
}

engine::Coroutine VehiclesMovement::delay_Move(float seconds) {
  // A zero run still lets the motors turn for the frame of the launch.
  if (seconds > 0)
    co_await engine::WaitForSecondsRealtime(seconds);
  else
    co_await engine::NextFrame();
  SetMotors(false);
}

void VehiclesMovement::SetMotors(bool on) {
  for (auto& joint : wheelJonit2D)
    if (joint && !joint->broken()) joint->setUseMotor(on);
}

void VehiclesMovement::Update() {
  // Leaving the seat takes two frames. The first one that finds no rider on the line sets
  // playerExit and returns; the next does the one-time work below. If either end of the line is
  // absent, the rider counts as gone at once. playerExit stays set until _Start clears it.
  if (!playerExit) {
    bool seated = false;
    if (from_ && _to) {
      engine::Vec3 a = from_->transform().position();
      engine::Vec3 b = _to->transform().position();
      // The mask holds a single bit, so the vehicle's own colliders on the seat line don't count
      // as a rider: layer 8 gives 256.
      seated = static_cast<bool>(
          engine::Physics2D::Linecast({a.x, a.y}, {b.x, b.y}, 1 << maskPlayer));
    }
    playerExit = !seated;
    if (!seated) ignore_ = false;  // the layer setting itself waits for the next frame
    return;
  }
  if (ignorePlayer) {
    ignorePlayer = false;
    ignore_Collision(false);
    if (!intro && GUIManager::Instance) GUIManager::Instance->hideButtonEject();
    if (playerMovenent) {
      playerMovenent->setInertia(0.05f);
      playerMovenent->setAllRgToJump();
    }
  }
  // The call below writes ignore_ as well, so the first touch sets it and ends this check on later
  // frames.
  if (ignore_) return;
  // Rider and vehicle collide again until they first touch; from then on they pass through.
  ignore_Collision(rg2d && rg2d->IsTouchingLayers(1 << maskPlayer));
}

// The setting is for the whole pair of layers, not just for this vehicle and its rider. ignore_ is
// written along with it.
void VehiclesMovement::ignore_Collision(bool ignore) {
  engine::Physics2D::IgnoreLayerCollision(maskPlayer, maskVehicles, ignore);
  ignore_ = ignore;
}

// Clears the record but not the layer setting; Update tests for contact again and rewrites both
// once the rider is out.
void VehiclesMovement::OutVehicle() { ignore_ = false; }

void VehiclesMovement::_Eject() {
  LetGo();
  if (playerMovenent) playerMovenent->_Eject(EjectDirection());
}

// The length matters as well as the direction: entries at (2, 1) and (3, 4) give (1, 3). With
// either entry absent the push is zero.
engine::Vec2 VehiclesMovement::EjectDirection() const {
  if (directionEject.size() < 2 || !directionEject[0] || !directionEject[1]) return {};
  engine::Vec3 from = directionEject[0]->transform().position();
  engine::Vec3 to = directionEject[1]->transform().position();
  return {to.x - from.x, to.y - from.y};
}

void VehiclesMovement::LetGo() {
  if (!contactARM || !rgTemp) return;
  for (auto& joint : rgTemp->fixedJointARM) {
    if (!joint || joint->broken()) continue;  // a hand may have torn loose already
    joint->setConnectedBody(nullptr);
    joint->setEnabled(false);
  }
}

void VehiclesMovement::PrevPose() {
  // Wraps from the first pose to the last: with 4 poses, 0 becomes 3. With none it gives -1, for
  // which the spawner returns no rider.
  ChangePose((currentIndexPose > 0 ? currentIndexPose : maxIndexPose) - 1);
}

void VehiclesMovement::NextPose() {
  ChangePose(currentIndexPose >= maxIndexPose - 1 ? 0 : currentIndexPose + 1);
}

void VehiclesMovement::ChangePose(int index) {
  // The old rider goes before createPlayer overwrites the reference to it. The camera needs the
  // new transform afterwards, as the one it followed belonged to the old rider.
  if (playerMovenent) engine::Object::Destroy(&playerMovenent->gameObject());
  currentIndexPose = index;
  createPlayer();
  if (!intro && playerMovenent && PlayerControlManager::Instance)
    PlayerControlManager::Instance->addTargetToCamera(playerMovenent->transform());
}

void VehiclesMovement::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (showdust || !collision.gameObject || !collision.gameObject->CompareTag("PLATFORM")) return;
  if (DustManager::Instance && collision.contactCount() > 0)
    DustManager::Instance->play(engine::Vec3(collision.GetContact(0).point, 0));
  // Set even when no dust could be played, so further platform hits are ignored until the delay
  // ends.
  showdust = true;
  StartCoroutine(delayShowdust());
}

engine::Coroutine VehiclesMovement::delayShowdust() {
  co_await engine::WaitForSeconds(2);
  showdust = false;
}

void VehiclesMovement::RemoveOb() {
  // A broken part has been unparented by its WheelScript and would outlive the vehicle, so the
  // parts are destroyed one by one; the rider is removed separately too.
  for (auto& part : wheelScripts)
    if (part) engine::Object::Destroy(&part->gameObject());
  if (playerMovenent) engine::Object::Destroy(&playerMovenent->gameObject());
  engine::Object::Destroy(&gameObject());
}

float VehiclesMovement::CountBreakVehicles() {
  // Counted afresh on every call, so asking twice never counts a part twice.
  countBreak = 0;
  for (auto& part : wheelScripts)
    if (part && part->breaked) countBreak += 1;
  return countBreak;
}

}  // namespace game
