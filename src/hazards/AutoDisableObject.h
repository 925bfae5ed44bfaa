#pragma once
// Lets a pooled effect hand itself back: its animation calls "disableParentObject" at its end,
// which switches off the copy that holds this object, so the pool can use it again. Each time
// the copy is shown again its animation starts over from the beginning.
#include "platform/core/Component.h"

namespace game {

class AutoDisableObject : public engine::Component {
 public:
  AutoDisableObject();
  void OnEnable() override;

  // Deactivates the object containing this one (this object itself when it is a root).
  void disableParentObject();
};

}  // namespace game
