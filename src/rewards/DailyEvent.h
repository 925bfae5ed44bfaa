#pragma once
// The start menu's free-coins offer, as far as the game scene's advertising needs it: the
// class-wide flag that a free-coins advertisement is awaited, and the reward the advertising
// wrapper pays on the scene's DailyEvent when that advertisement was watched. The offer itself
// (views left, refills, the reward pop-up) comes with the daily rewards.
#include "platform/core/Component.h"

namespace game {

class DailyEvent : public engine::Component {
 public:
  // 1 while the free-coins offer waits for its advertisement. Outlives scene loads.
  static inline int isFreeAd = 0;

  // Pays the free coins for a watched advertisement and clears isFreeAd.
  virtual void FreeAdsCallBack() { isFreeAd = 0; }
};

}  // namespace game
