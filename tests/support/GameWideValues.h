#pragma once
// The game-wide values a fresh install starts with: scene tests that build the app set them back
// so nothing of an earlier test in the same process carries over.
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "rewards/DailyEvent.h"
#include "services/LeaderboardController.h"

namespace support {

inline void ResetGameWideValues() {
  game::CoinManager::coin = 0;
  game::BadLogic::nameMap = 0;
  game::BadLogic::pause = false;
  game::DailyEvent::isFreeAd = 0;
  game::LeaderboardController::checkSignIn = 0;
}

}  // namespace support
