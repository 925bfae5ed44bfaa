#pragma once
// Small menu hooks: the version label, the leaderboards button and the free-coins button.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class HomeScripts : public engine::Component {
 public:
  engine::Ref<engine::Text> VersionText;

  HomeScripts();
  void Awake() override;
  void ShowLeaderboard();
  void ShowRewardAds();
};

}  // namespace game
