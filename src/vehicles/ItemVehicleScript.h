#pragma once
// One entry of the vehicle shop: the vehicle's picture, name and price, the buy control (shown
// only while the vehicle is locked) and the pick control. The entry with no name means going on
// foot.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "vehicles/ITEM_VEHICLE.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace game {

class ItemVehicleScript : public engine::Component {
 public:
  std::string keyName;  // the catalogue name; "" for going on foot
  engine::SpriteRef spAvatar;
  engine::Ref<engine::Image> imgAvatar;
  int price = 0;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Button> btnUnlock;
  engine::Ref<engine::Button> btnSelect;
  bool unlocked = false;
  bool notVehicle = false;

  ItemVehicleScript();

  // The preference key of a purchase: the name immediately followed by "unlocked".
  static std::string UnlockKey(const std::string& name) { return name + "unlocked"; }

  void SetInfo(const ITEM_VEHICLE& TEMP);
  void _Start();
  void ClickUnlock();
  void SelectVehicle();
  // 1 while the vehicle is locked and the wallet can pay for it, else 0.
  int CheckStatus() const;
};

}  // namespace game
