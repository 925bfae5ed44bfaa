/*
 * Turns a collision into a short damage display. OnCollisionEnter2D sets the overlay's alpha and
 * showbone from the hinge's reaction force, then _switchColor starts ShowHit, which fades the
 * overlay in two steps and finally clears blockdame so that the next hit can count. The whole-body
 * display, started through movement, uses the same overlay and flag, so ShowHit is not started
 * while it runs. Awake has to find the hinge before it sets limits, as ApplyLimits writes to it.
 */
#include "launch/CollisionControl.h"

#include "hazards/DustManager.h"
#include "launch/LegFix.h"
#include "launch/PlayerMovement.h"
#include "launch/SlowMotionManager.h"
#include "menu/SoundScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/SpriteRenderer.h"
#include "scoring/GUIManager.h"
#include "scoring/ScoreManager.h"

namespace game {

namespace {
constexpr float kPointsFloor = 200;          // weaker hits score nothing
constexpr float kWholeBodyForce = 1000000;   // above this every part shows its bone
constexpr int kBoneAlpha = 219;              // a damage level above this breaks the bone
constexpr int kBloodAlpha = 180;
constexpr int kDustAlpha = 120;
}  // namespace

CollisionControl::CollisionControl() {
  RegisterOperation("_TakeDame", [this] { _TakeDame(); });
  RegisterOperation("delay_changeRotation", [this] { StartCoroutine(delay_changeRotation()); });
}

void CollisionControl::Awake() {
  hingeJoint = GetComponent<engine::HingeJoint2D>();
  movement = GetComponentInParent<PlayerMovement>();
  withVehicles = movement && movement->withVehicles;

  // The spine bends further forward than the other joints, more the lower the piece.
  const std::string& name = gameObject().name();
  // The upper limit is widened before _setAngleNormal below reads it: 20 becomes 35 for this
  // piece.
  if (name == "spine") angleNormal[1] += 15;
  else if (name == "spine (1)") angleNormal[1] += 20;
  else if (name == "spine (2)") angleNormal[1] += 30;

  if (withVehicles) {
    // Seated: the template's own pose, give or take ten degrees.
    float a = hingeJoint ? hingeJoint->jointAngle() : 0.0f;
    // A joint angle of 30 gives limits of 20 to 40.
    angleIdleWithVehicle = {a - 10, a + 10};
    SetLimitStartWithVehicles();
  } else {
    _setAngleNormal();
  }
}

void CollisionControl::Start() {
  sprMain = GetComponent<engine::SpriteRenderer>();
  if (SETUP) colorBase = SETUP->colorNormal[HidenBody ? 1 : 0];
  if (sprMain) sprMain->setColor(colorBase);

  if (sprStatus) colorStatus = Color32::From(sprStatus->color());
  // The overlay keeps its own tint but starts at alpha 0, so enabling it below shows nothing until
  // a hit.
  colorStatus.a = 0;
  SetBoneShown(false);
  ApplyStatusColor();
  if (sprStatus) sprStatus->setEnabled(true);

  if (gameObject().name() == "head")
    if (engine::GameObject* spine = gameObject().FindChild("spine"))
      if (auto* sprite = spine->GetComponent<engine::SpriteRenderer>()) sprite->setColor(colorBase);

  // Without a GUIManager the part runs as an intro: hits still show, but give no points, hit
  // sounds or slow motion.
  intro = !GUIManager::Instance;
}

void CollisionControl::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!movement || !movement->dame) return;
  totalTemp = 0;
  if (blockdame) return;
  blockdame = true;

  const float force = hingeJoint ? hingeJoint->reactionForce().magnitude() : 0.0f;
  totalTemp = force;

  int alpha;
  if (force < maxForce) {
    // With maxForce 1000, a force of 500 gives alpha 127 and 50 points, while 1000 takes the other
    // branch for 200 points. A maxForce of 0 does not reach this division, because a magnitude is
    // never below 0.
    alpha = engine::Mathf::TruncToInt(force / maxForce * 255.0f);
    if (force > kPointsFloor && !intro && ScoreManager::Instance)
      ScoreManager::Instance->SetScore(engine::Mathf::TruncToInt(force * 0.1f));
  } else {
    alpha = 255;
    if (!intro && ScoreManager::Instance)
      ScoreManager::Instance->SetScore(engine::Mathf::TruncToInt(force * 0.2f));
  }
  colorStatus.a = static_cast<uint8_t>(alpha);

  // This runs after the alpha is stored, as showBoneAll raises it to 255 and sets isShowbomeAll,
  // which makes _switchColor below do nothing.
  if (force > kWholeBodyForce) movement->showBoneALL();
  // Alpha 220 is the first to break the bone, about 86 percent of maxForce.
  showbone = alpha > kBoneAlpha;

  const engine::Vec3 self = transform().position();
  const engine::Vec3 contact =
      collision.contacts.empty() ? engine::Vec3(self.xy()) : engine::Vec3(collision.contacts[0].point);
  if (alpha >= kBloodAlpha && DustManager::Instance)
    DustManager::Instance->playBlood(intro ? self : contact);
  if (alpha >= kDustAlpha && collision.gameObject && collision.gameObject->CompareTag("PLATFORM")) {
    if (intro) {
      if (DustManager::Instance) DustManager::Instance->playBlood(self);
    } else {
      if (DustManager::Instance) DustManager::Instance->play(contact);
      if (SoundScript::Instance) SoundScript::Instance->_PlayClipHitBody();
    }
  }
  _switchColor();
}

void CollisionControl::_switchColor() {
  if (!isShowbomeAll) StartCoroutine(ShowHit());
}

engine::Coroutine CollisionControl::ShowHit() {
  if (showbone) {
    _setAngleNormal();  // a broken part goes limp the normal way, even in flight
    if (movement) movement->countTimeBone += 1;
    if (!intro) {
      if (SlowMotionManager::Instance) SlowMotionManager::Instance->_SlowOnHit();
      if (SoundScript::Instance) SoundScript::Instance->_PlayClipBoneBreak();
    }
  }
  ApplyStatusColor();
  if (showbone) SetBoneShown(true);

  co_await engine::WaitForSeconds(0.1);
  // Integer halving: 255 becomes 127 for the second tenth of a second.
  colorStatus.a = static_cast<uint8_t>(colorStatus.a / 2);
  ApplyStatusColor();

  co_await engine::WaitForSeconds(0.1);
  colorStatus.a = 0;
  ApplyStatusColor();
  if (showbone) {
    SetBoneShown(false);
    showbone = false;
  }
  blockdame = false;
}

void CollisionControl::showBoneAll() {
  isShowbomeAll = true;
  blockdame = true;
  SetBoneShown(true);
  colorStatus.a = 255;
  ApplyStatusColor();
  StartCoroutine(ShowBoneAllFor(1.0f));
}

engine::Coroutine CollisionControl::ShowBoneAllFor(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  blockdame = false;
  SetBoneShown(false);
  colorStatus.a = 0;
  ApplyStatusColor();
  isShowbomeAll = false;
  // The first part to finish clears the shared flag, which lets showBoneALL start again.
  if (movement && movement->isShowBoneall) movement->isShowBoneall = false;
}

void CollisionControl::_TakeDame() {
  if (!movement || !movement->dame) return;
  totalTemp = 0;
  if (blockdame) return;
  // Must be set before _takeDameALL below, which calls _TakeDame on the body's parts again; the
  // flag is what ends that recursion.
  blockdame = true;
  // A part with a positive maxForce shows no damage here but still holds blockdame until ShowHit
  // ends; the others go to full alpha and break.
  if (maxForce > 0) {
    colorStatus.a = 0;
  } else {
    colorStatus.a = 255;
    if (!intro && ScoreManager::Instance) ScoreManager::Instance->SetScore(0);
  }
  showbone = colorStatus.a > kBoneAlpha;
  _switchColor();
  movement->_takeDameALL();
}

void CollisionControl::_setAngleNormal() { ApplyLimits(angleNormal[0], angleNormal[1]); }
void CollisionControl::_setAngleOnJump() { ApplyLimits(angleOnJump[0], angleOnJump[1]); }
void CollisionControl::SetLimitStartWithVehicles() {
  ApplyLimits(angleIdleWithVehicle[0], angleIdleWithVehicle[1]);
}

void CollisionControl::ApplyLimits(float lower, float upper) {
  angleLimit = {lower, upper};
  if (hingeJoint) hingeJoint->setLimits(lower, upper);
}

void CollisionControl::ApplyStatusColor() {
  if (sprStatus) sprStatus->setColor(colorStatus.ToColor());
}

void CollisionControl::SetBoneShown(bool shown) {
  if (sprHit) sprHit->setEnabled(shown);
}

engine::Coroutine CollisionControl::delay_changeRotation() {
  co_await engine::WaitForSeconds(0.25);
  LegFix* fix = GetComponent<LegFix>();
  if (!fix || !fix->AnchorHingeJoint || !hingeJoint) co_return;
  // The anchor is kept in the part's own space, so the marker's world position is converted using
  // the part's pose after the wait.
  engine::Vec2 world = fix->AnchorHingeJoint->transform().position().xy();
  hingeJoint->setAnchor(transform().InverseTransformPoint(world));
}

}  // namespace game
