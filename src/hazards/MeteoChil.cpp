/*
 * The first contact frees the explosion from the rock, sets it off and destroys the rock.
 */
#include "hazards/MeteoChil.h"

#include "hazards/EffectTNT.h"
#include "platform/core/GameObject.h"

namespace game {

void MeteoChil::OnCollisionEnter2D(const engine::Collision2D&) {
  if (landed_) return;
  landed_ = true;
  if (tnt) {
    engine::Transform& blast = tnt->transform();
    // Detached first, or the explosion would be destroyed with its parent.
    tnt->gameObject().SetParent(nullptr, true);
    blast.setRotation(0);
    tnt->Play();
  }
  engine::Object::Destroy(&gameObject());
}

}  // namespace game
