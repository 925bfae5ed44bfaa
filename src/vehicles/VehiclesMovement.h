#pragma once
// The controller on every vehicle: holds it parked with its rider seated, drives it off under
// its wheel motors at the launch, watches the seat line for the rider leaving (thrown off or
// ejected), pushes the rider out on the eject button, counts the broken parts and raises dust
// when it lands on a platform.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody2D;
class WheelJoint2D;
struct Collision2D;
}  // namespace engine

namespace game {

class PlayerMovement;
class RigidbodyContact;
class VehiclesCreatePlayer;
class WheelScript;

// The motor settings handed to every driven wheel.
struct JointMotor2D {
  float motorSpeed = 0;      // degrees per second, forward positive
  float maxMotorTorque = 0;
};

class VehiclesMovement : public engine::Component {
 public:
  static constexpr float kMaxMotorTorque = 100000;

  engine::Ref<PlayerMovement> playerMovenent;                     // the current rider
  std::vector<engine::Ref<engine::WheelJoint2D>> wheelJonit2D;  // the driven wheels
  engine::Ref<engine::Rigidbody2D> rg2d;                          // the main body
  float duration = 10000;  // motor run time at charge ratio 1, seconds of real time
  float speedMotor = 0;    // degrees per second
  JointMotor2D motor;
  int maskPlayer = 0;    // layer index of "Player"
  int maskVehicles = 0;  // layer index of "VEHICLES"
  engine::Ref<engine::GameObject> from_;  // the seat line: while a "Player" collider crosses
  engine::Ref<engine::GameObject> _to;    // from_ -> _to, the rider is seated
  bool ignorePlayer = false;
  engine::Ref<VehiclesCreatePlayer> _CreatePlayer;  // seated riders, one per pose
  int currentIndexPose = 0;
  std::vector<engine::Ref<WheelScript>> wheelScripts;  // the breakable wheels and parts
  // The eject push goes from entry 0 towards entry 1; their distance scales it.
  std::vector<engine::Ref<engine::GameObject>> directionEject =
      std::vector<engine::Ref<engine::GameObject>>(2);
  bool contactARM = false;                         // the rider's hands hold the vehicle
  engine::Ref<engine::Rigidbody2D> ShopcartContact;  // the other body the hands may hold
  bool isChair = false;                            // the hands always hold ShopcartContact
  bool intro = false;                              // plays in the menu intro
  float countBreak = 0;
  bool ignore_ = false;     // rider/vehicle collisions are now ignored (the watch's record)
  bool playerExit = false;  // the rider has left the seat
  engine::Ref<RigidbodyContact> rgTemp;  // the current rider's hand joints
  int maxIndexPose = 0;
  bool showdust = false;  // dust was raised less than 2 s ago
  float crashThrow = 1;   // a rider torn off by a crash is thrown this many times the eject push

  VehiclesMovement();
  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // What the launch controller asks of a vehicle (virtual so its tests can record the calls).
  virtual void _Start();
  virtual void _MoveVehicles(float ratioDuration);
  virtual void _Eject();
  virtual void PrevPose();
  virtual void NextPose();
  virtual void RemoveOb();
  virtual float CountBreakVehicles();
  virtual void OutVehicle();
  void ignore_Collision(bool ignore);

  void createPlayer();
  void _ContactToARM();
  // A crash tore the rider's hold: the vehicle throws it out along the eject line, crashThrow
  // times as hard as the eject button.
  void ThrowRider();
  engine::Coroutine delay_Move(float seconds);
  engine::Coroutine delayShowdust();

 private:
  void ChangePose(int index);
  void LetGo();  // every hold still holding lets go of the vehicle
  engine::Vec2 EjectDirection() const;  // from entry 0 of directionEject to entry 1, in the world
  void SetMotors(bool on);
};

}  // namespace game
