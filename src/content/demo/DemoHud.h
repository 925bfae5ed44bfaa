#pragma once
// Keeps the demo HUD moving: the power bar rises and falls, the gift timer counts down, the
// results panel is called in shortly after the start and credits its coins when it has settled,
// the launch button adds coins.
#include "platform/core/Component.h"
#include "platform/anim/Animator.h"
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
  engine::Ref<engine::Animator> resultsPanel;
  int coins = 1250;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game::demo
