#pragma once
// A fixed set of ready-made, inactive copies of one effect. Hits are frequent, so effects are
// taken from here instead of being built on the spot; when every copy is busy the request is
// dropped and the pool never grows.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace game {

class CreateObjectPooling : public engine::Component {
 public:
  engine::Template pref;  // the effect
  int maxnumOb = 0;       // number of copies
  std::vector<engine::Ref<engine::GameObject>> objectsPool;

  void Awake() override { Init(); }

  // Builds the copies: named after the template plus the slot number, inactive, under this node.
  void Init();
  // Shows the first free copy (in slot order) at pos, detached from the pool node. Returns it, or
  // nullptr when every copy is busy or gone.
  engine::GameObject* _ChooseEffect(engine::Vec3 pos);
};

}  // namespace game
