#pragma once
// The vehicle shop panel of the game scene: one entry per child of `content`, each filled from
// its record; show and hide animations (triggers "show" and "hide") that end by calling
// DisableAnim; and the count of locked vehicles the wallet can pay for, shown on the HUD badge.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "vehicles/ITEM_VEHICLE.h"

namespace engine {
class Animator;
}

namespace game {

class GUIManager;
class ItemVehicleScript;

class VehicleSelectManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panelVehicleSelect;
  engine::Ref<engine::GameObject> content;  // its children are the entries, in display order
  std::vector<engine::Ref<ItemVehicleScript>> itemVehicles;
  std::vector<ITEM_VEHICLE> _Vehicle;  // record i fills entry i
  engine::Ref<engine::Animator> anim;
  bool hide = false;

  VehicleSelectManager();
  void Awake() override;

  void ShowVehicleSelect();
  void HideVehicleSelect();
  void DisableAnim();
  int CheckStatus() const;

  // Hands the HUD this panel's show, hide and badge count.
  void ConnectTo(GUIManager& hud);
};

}  // namespace game
