#pragma once
// A scripted ad network for tests: the outcomes are set by the test, every call is counted, and
// each answer comes on the next frame as a real network's would.
#include "platform/services/AdService.h"
#include "platform/services/DeferredCalls.h"

namespace engine {

class FakeAdService final : public AdService {
 public:
  bool initializeSucceeds = true;
  bool interstitialFills = true;
  bool rewardedFills = true;
  RewardedResult rewardedOutcome = RewardedResult::Finished;

  int initializeCalls = 0, interstitialLoads = 0, rewardedLoads = 0;
  int interstitialShows = 0, rewardedShows = 0;

  bool IsInitialized() const override { return initialized_; }
  void Initialize(InitializeCallback done) override;
  void LoadInterstitial(LoadCallback done) override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial(std::function<void()> closed) override;
  void LoadRewarded(LoadCallback done) override;
  bool IsRewardedReady() const override { return rewardedReady_; }
  void ShowRewarded(std::function<void(RewardedResult)> done) override;
  void Tick() override { calls_.Tick(); }

 private:
  DeferredCalls calls_;
  bool initialized_ = false, interstitialReady_ = false, rewardedReady_ = false;
};

}  // namespace engine
