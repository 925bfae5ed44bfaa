#pragma once
// The client of the game's ad network: full-screen interstitials (a callback once closed) and
// rewarded advertisements (a callback with how the watch ended). Every callback runs later on
// the frame loop, never inside the call that asked for it.
#include <functional>

#include "platform/services/PlatformService.h"

namespace engine {

enum class RewardedResult { Finished, Skipped, Failed };
const char* ToString(RewardedResult r);

class AdService : public PlatformService {
 public:
  using InitializeCallback = std::function<void(bool success)>;
  using LoadCallback = std::function<void(bool loaded)>;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(InitializeCallback done) = 0;

  virtual void LoadInterstitial(LoadCallback done) = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Shows the loaded interstitial; closed runs when it is gone (at once if none was loaded).
  virtual void ShowInterstitial(std::function<void()> closed) = 0;

  virtual void LoadRewarded(LoadCallback done) = 0;
  virtual bool IsRewardedReady() const = 0;
  // Shows the loaded rewarded advertisement; Failed when none was loaded.
  virtual void ShowRewarded(std::function<void(RewardedResult)> done) = 0;

  // The app is closing, with no frame to come: the answers still owed are given now, and an
  // advertisement still on screen ends as the player leaves it, a rewarded one watched to its
  // end as Finished (its reward is paid while the game still stands), any other as Skipped. The
  // callbacks run within this call.
  virtual void AppClosing() {}
};

}  // namespace engine
