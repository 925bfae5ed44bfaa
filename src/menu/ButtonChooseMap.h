#pragma once
// One entry of the map list: a map bought with coins, then chosen to play. While the map is not
// owned its lock overlay shows the price; choosing an owned map fades the screen, hands the map's
// index to the game scene and loads it half a second of real time later.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class ButtonChooseMap : public engine::Component {
 public:
  static constexpr float kLoadDelay = 0.5f;  // real seconds from the choice to the scene load

  std::string key;  // the map's name, also the stem of its ownership key
  int price = 0;
  int indexMap = 0;
  bool unlocked = false;
  engine::Ref<engine::GameObject> panelBlock;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Image> imgMap;

  ButtonChooseMap();

  void _Start();
  void SetImageMap(engine::SpriteRef sprite);
  void clickUnlock();
  void clickChooseMap();
  engine::Coroutine delayLoadScene();

  std::string ownershipKey() const { return key + "unlocked"; }
};

}  // namespace game
