#pragma once
// The root of every dummy, on foot or riding: owns its bodies and body parts, holds it still at
// its launch marker, gives the launch push, switches the joint-limit sets, counts flips and air
// time, works the bounce pads, and ends the game once the dummy has come to rest.
#include <vector>

#include "launch/DirectionAddForce.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
}  // namespace engine

namespace game {

class CollisionControl;
class MapConfigScript;

class PlayerMovement : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> rg2d;                   // the root body
  std::vector<engine::Ref<engine::Rigidbody2D>> rg2dchils;  // every body part's body
  std::vector<engine::Ref<CollisionControl>> collisionControl;  // in the order of rg2dchils
  engine::Ref<engine::GameObject> pointStart;  // where _Start puts the dummy
  float power = 0;                             // launch force, from the pose's marker
  engine::Ref<DirectionAddForce> directionI;   // the pose's marker
  float ratio = 0;                             // charge ratio of the launch, 0..1
  bool checking = false;                       // the end-of-motion watch runs
  bool changeLimit = false;   // a "CheckEnd" area put the joints back to their normal limits
  bool setOnSidedown = false;  // the flight set-up has been applied
  bool jump = false;           // the launch push has been given
  bool withVehicles = false;   // a vehicle's rider
  bool contactRg = false;      // the rider's hands hold the vehicle
  bool localEject = false;     // carries its own ejection force...
  float powerLocalEject = 0;   // ...this one
  float powerEject = 0;        // the ejection force in use
  bool dame = false;           // body parts take damage only while set
  bool intro = false;          // no game HUD: the menu intro
  float angleMove = 0;         // flips counted
  bool addFlipTime = false;    // flip latch
  float lastAngle = 0;         // the root's continuous rotation at the last flip check, degrees
  float angleAtLaunch = 0;     // the root's continuous rotation when the game began
  float timerAir = 0;          // seconds in the air since the push
  bool isAir = false;
  float timer = 3;             // end-of-motion countdown
  bool isShowBoneall = false;  // the whole-body bone display runs
  int countTimeBone = 0;       // bone-break events
  // Game seconds (scaled) since the launch, and the longest a game may run: a dummy that never
  // comes to rest (rolling for ever, stuck on a spinning part) is scored when the time is up.
  float timerGame = 0;
  float maxGameSeconds = 45;

  PlayerMovement();
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void _Start();
  void _AddForceAtPosition();
  void _ADDFORCE(float ratioTemp);
  void StartWithVehicles();
  void _Eject(engine::Vec2 direction);
  void setInertia(float value);
  void setAllRgToJump();
  void setAllToNormal();
  void showBoneALL();
  void _takeDameALL();
  void PaddingOnAnimation1();
  void PaddingOnAnimation2();
  void PaddingOnAnimation3();
  void PaddingOnAnimation4();

  // The root's net signed rotation since the launch, in whole turns (counter-clockwise positive).
  float Turns() const;
  // Whether the Space key gives a further push: a developer's control, in debug builds only.
  static bool SpacePushEnabled();

 private:
  engine::Ref<MapConfigScript> map_;  // the map's bounds, found when the dummy is placed

  engine::Coroutine PushAtEndOfFrame();
  void WatchForRest();
  void EndGame();
  void CountFlips();
  void CheckFlipAt(float angle);
  float RootAngle() const;
  bool OutOfMap() const;
  void SetCameraFollowing(bool on);
  void SetAllKinematic(bool kinematic);
  float RootSpeed() const;
};

}  // namespace game
