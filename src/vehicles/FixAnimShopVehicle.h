#pragma once
// On the shop panel's animated object: the end of the show and hide animations calls
// disableAnim, which tells the panel.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class VehicleSelectManager;

class FixAnimShopVehicle : public engine::Component {
 public:
  engine::Ref<VehicleSelectManager> vehicles;

  FixAnimShopVehicle();
  void disableAnim();
};

}  // namespace game
