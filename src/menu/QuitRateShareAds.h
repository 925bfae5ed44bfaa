#pragma once
// The menu's quit and rate-the-game buttons.
#include <string>

#include "platform/core/Component.h"

namespace game {

class QuitRateShareAds : public engine::Component {
 public:
  std::string URLRate;  // the store page where the player rates the game

  QuitRateShareAds();
  void QuitGame();
  void RateGame();
};

}  // namespace game
