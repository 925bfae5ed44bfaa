#pragma once
// The map list: sets up one ButtonChooseMap per child of btnMaps, in child order, from the
// scene's pictures, names and prices, and keeps the panel's coin balance current.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace game {

class ButtonChooseMap;

class SelectMapManager : public engine::Component {
 public:
  static engine::Ref<SelectMapManager> Instance;

  engine::Ref<engine::GameObject> btnMaps;  // parent of the entries
  std::vector<engine::Ref<ButtonChooseMap>> btnsChooseMap;
  int count = 0;
  // Scene settings, at least count entries each.
  std::vector<engine::SpriteRef> imgMaps;
  std::vector<std::string> nameMaps;
  std::vector<int> prices;
  engine::Ref<engine::Text> txtCoin;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetTextCoin();
};

}  // namespace game
