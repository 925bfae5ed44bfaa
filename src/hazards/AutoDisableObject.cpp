#include "hazards/AutoDisableObject.h"

#include "platform/core/GameObject.h"

namespace game {

AutoDisableObject::AutoDisableObject() {
  RegisterOperation("disableParentObject", [this] { disableParentObject(); });
}

void AutoDisableObject::disableParentObject() {
  engine::GameObject* holder = gameObject().parent();
  (holder ? holder : &gameObject())->SetActive(false);
}

}  // namespace game
