/*
 * Fills the shop entries from their records, then runs the panel by way of its animator. Showing
 * and hiding both enable the animator and fire a trigger; DisableAnim switches it off again and,
 * after a hide, also deactivates its object. ConnectTo gives the HUD callbacks into the same
 * methods.
 */
#include "vehicles/VehicleSelectManager.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "scoring/GUIManager.h"
#include "vehicles/ItemVehicleScript.h"

namespace game {

VehicleSelectManager::VehicleSelectManager() {
  RegisterOperation("ShowVehicleSelect", [this] { ShowVehicleSelect(); });
  RegisterOperation("HideVehicleSelect", [this] { HideVehicleSelect(); });
  RegisterOperation("DisableAnim", [this] { DisableAnim(); });
}

void VehicleSelectManager::Awake() {
  itemVehicles.clear();
  if (!content) return;
  const auto& children = content->children();
  itemVehicles.reserve(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    ItemVehicleScript* item = children[i]->GetComponent<ItemVehicleScript>();
    // A child without the script still takes a slot, as an empty reference, so that entry i stays
    // in step with child i and record i.
    itemVehicles.emplace_back(item);
    if (!item) continue;
    if (i < _Vehicle.size())
      item->SetInfo(_Vehicle[i]);
    else
      engine::Debug::Log("VehicleSelectManager: no record for entry " + std::to_string(i));
  }
}

void VehicleSelectManager::ShowVehicleSelect() {
  if (anim) {
    anim->setEnabled(true);
    anim->SetTrigger("show");
    anim->gameObject().SetActive(true);
  }
  if (panelVehicleSelect) panelVehicleSelect->SetActive(true);
}

void VehicleSelectManager::HideVehicleSelect() {
  if (anim) {
    anim->setEnabled(true);
    anim->SetTrigger("hide");
  }
  // Deactivating the object here would cut the hide animation short, so the flag leaves that to
  // DisableAnim.
  hide = true;
}

void VehicleSelectManager::DisableAnim() {
  if (anim) anim->setEnabled(false);
  if (hide) {
    if (anim) anim->gameObject().SetActive(false);
    hide = false;
  }
}

int VehicleSelectManager::CheckStatus() const {
  int n = 0;
  for (const auto& item : itemVehicles)
    if (item) n += item->CheckStatus();
  return n;
}

void VehicleSelectManager::ConnectTo(GUIManager& hud) {
  // The callbacks test this reference on each call: with the panel gone, the count is 0 and show
  // and hide do nothing.
  engine::Ref<VehicleSelectManager> self = this;
  hud.vehicleCheckStatus = [self] { return self ? self->CheckStatus() : 0; };
  hud.vehicleShow = [self] {
    if (self) self->ShowVehicleSelect();
  };
  hud.vehicleHide = [self] {
    if (self) self->HideVehicleSelect();
  };
}

}  // namespace game
