#include "hazards/AutoDisableObject.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace game {

AutoDisableObject::AutoDisableObject() {
  RegisterOperation("disableParentObject", [this] { disableParentObject(); });
}

void AutoDisableObject::OnEnable() {
  // An animator keeps its place when switched off; a reused puff must play from its start.
  if (auto* animator = GetComponent<engine::Animator>()) animator->Rebind();
}

void AutoDisableObject::disableParentObject() {
  engine::GameObject* holder = gameObject().parent();
  (holder ? holder : &gameObject())->SetActive(false);
}

}  // namespace game
