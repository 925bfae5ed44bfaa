#pragma once
// The advertising service's identifiers and how the local stand-in for the ad network behaves.
#include <string>

namespace engine {

struct AdSettings {
  std::string applicationId = "wobblix-local";
  std::string interstitialUnitId = "wobblix-local-interstitial";
  std::string rewardedUnitId = "wobblix-local-rewarded";
  double initializeSeconds = 0.2;  // until Initialize answers
  double loadSeconds = 1.0;        // until a load answers
  bool initializeFails = false;
  bool interstitialFillFails = false;  // the network has no interstitial to give
  bool rewardedFillFails = false;      // the network has no rewarded advertisement to give
  bool rewardedShowFails = false;      // a loaded rewarded advertisement fails as it opens
  double interstitialSeconds = 3.0;    // countdown before the card can be closed
  double rewardedSeconds = 5.0;        // countdown to the reward
};

}  // namespace engine
