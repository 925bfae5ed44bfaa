#include "hazards/HazardReset.h"

#include "hazards/ArrowManager.h"
#include "hazards/EffectTNT.h"
#include "hazards/HazardDice.h"
#include "hazards/LooseBody.h"
#include "hazards/MeteorScript.h"
#include "hazards/TNTScript.h"
#include "launch/PlayerControlManager.h"
#include "platform/core/Engine.h"

namespace game {

// Installing again only assigns the same function, so several hazards can each call it.
void HazardReset::Install() { PlayerControlManager::resetHazards = [] { ResetAll(); }; }

void HazardReset::ResetAll() {
  HazardDice::Restart();
  if (MeteorScript::Instance) {
    // The old rocks go first, because _Start overwrites the references to them.
    MeteorScript::Instance->RemoveMetes();
    MeteorScript::Instance->timer = 0;
    MeteorScript::Instance->_Start();
  }
  if (ArrowManager::Instance) ArrowManager::Instance->RessetArrow();
  // Only the circle is stopped; a blast already set off still removes its object when its five
  // seconds are up.
  for (EffectTNT* blast : engine::FindObjectsOfType<EffectTNT>()) blast->StopShoving();
  TNTScript::ResetAll();
  LooseBody::ResetAll();
}

}  // namespace game
