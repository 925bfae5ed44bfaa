#pragma once
// Keeps the demo HUD moving: the power bar rises and falls, the gift timer counts down, the
// launch button adds coins.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::demo {

class DemoHud : public engine::Component {
 public:
  engine::Ref<engine::Image> powerBar;
  engine::Ref<engine::Image> timerRing;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Text> coinText;
  int coins = 1250;

  void Awake() override;
  void Update() override;
};

}  // namespace game::demo
