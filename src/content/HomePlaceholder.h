#pragma once
// Stands in for the start menu until it exists: shows the coin balance and one button that
// goes back to the game scene. Normal time is restored when it starts (the game may have been
// left paused).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class HomePlaceholder : public engine::Component {
 public:
  engine::Ref<engine::Text> txtCoin;

  HomePlaceholder();
  void Start() override;
  void clickPlay();  // loads "Main" on the map last chosen
};

}  // namespace game
