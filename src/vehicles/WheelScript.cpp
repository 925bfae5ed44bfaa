#include "vehicles/WheelScript.h"

#include "hazards/GearEffectMan.h"
#include "menu/SoundScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/WheelJoint2D.h"

namespace game {

void WheelScript::Awake() { breaked = false; }

bool WheelScript::JointGone() const {
  // A broken joint is removed at the end of its frame; either way it no longer holds.
  if (isWheel) return !wheelJoint || wheelJoint->broken();
  return !fixedJoint || fixedJoint->broken();
}

void WheelScript::Crunch() {
  if (!SoundScript::Instance) return;  // silent where the scene has no game sound
  SoundScript::Instance->_playClipBreakVehicle();
  playClip();
}

void WheelScript::Update() {
  if (breaked || !JointGone()) return;
  if (isWheel) {
    breaked = true;
    Crunch();
  } else {
    Crunch();
    breaked = true;
  }
  gameObject().SetParent(nullptr, true);
}

void WheelScript::playClip() {
  if (GearEffectMan::Instance) GearEffectMan::Instance->play(transform().position());
}

}  // namespace game
