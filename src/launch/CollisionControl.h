#pragma once
// One body part of the dummy. When something hits it, the reaction force on its own hinge
// becomes damage: the overlay's opacity, points, blood and dust, a hit sound and, on the hardest
// hits, a broken bone with a crack and slow motion. It also switches its hinge between the
// normal, in-flight and seated limit sets.
#include <array>

#include "launch/Color32.h"
#include "launch/FileSetup.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class HingeJoint2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PlayerMovement;

class CollisionControl : public engine::Component {
 public:
  engine::Ref<PlayerMovement> movement;  // the dummy's root, found among the parents
  engine::Ref<FileSetup> SETUP;          // the colour table
  engine::Ref<engine::SpriteRenderer> sprMain;
  bool HidenBody = false;  // use base colour entry 1
  engine::Ref<engine::HingeJoint2D> hingeJoint;
  float maxForce = 0;  // a hit of this force or more is full damage
  engine::Ref<engine::SpriteRenderer> sprStatus;  // damage overlay
  engine::Ref<engine::SpriteRenderer> sprHit;     // broken-bone sprite
  Color32 colorStatus{};                           // overlay colour; alpha is the damage level
  std::array<float, 2> angleNormal{0, 0};
  std::array<float, 2> angleOnJump{0, 0};
  std::array<float, 2> angleIdleWithVehicle{0, 0};
  bool withVehicles = false;
  bool intro = false;
  engine::Color colorBase{};
  float totalTemp = 0;                      // force of the last hit taken
  std::array<float, 2> angleLimit{0, 0};   // the limits last applied
  bool showbone = false;
  bool blockdame = false;  // the previous hit is still being shown
  bool isShowbomeAll = false;

  CollisionControl();
  void Awake() override;
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void _setAngleNormal();
  void _setAngleOnJump();
  void SetLimitStartWithVehicles();
  void _switchColor();
  void showBoneAll();
  void _TakeDame();
  engine::Coroutine delay_changeRotation();

 private:
  engine::Coroutine ShowHit();
  engine::Coroutine ShowBoneAllFor(float seconds);
  void ApplyLimits(float lower, float upper);
  void ApplyStatusColor();
  void SetBoneShown(bool shown);
};

}  // namespace game
