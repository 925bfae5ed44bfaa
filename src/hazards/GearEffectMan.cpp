/*
 * Passes the position on to its pool; without a pool nothing is shown.
 */
#include "hazards/GearEffectMan.h"

namespace game {

engine::Ref<GearEffectMan> GearEffectMan::Instance;

void GearEffectMan::Awake() { Instance = this; }

void GearEffectMan::play(engine::Vec3 pos) {
  if (Ob) Ob->_ChooseEffect(pos);
}

}  // namespace game
