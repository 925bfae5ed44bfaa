/*
 * Counts each request at once and queues its answer in calls_ for a later Tick. A load sets its
 * ready flag inside that answer, while a show clears the flag straight away.
 */
#include "platform/services/FakeAdService.h"

namespace engine {

void FakeAdService::Initialize(InitializeCallback done) {
  ++initializeCalls;
  calls_.After(0, [this, done] {
    initialized_ = initialized_ || initializeSucceeds;
    if (done) done(initialized_);
  });
}

void FakeAdService::LoadInterstitial(LoadCallback done) {
  ++interstitialLoads;
  calls_.After(0, [this, done] {
    // The script is read when the answer runs, so a test can still change it after the call. An
    // advertisement already loaded stays ready.
    interstitialReady_ = interstitialReady_ || (initialized_ && interstitialFills);
    if (done) done(interstitialReady_);
  });
}

void FakeAdService::ShowInterstitial(std::function<void()> closed) {
  ++interstitialShows;
  interstitialReady_ = false;
  calls_.After(0, [closed] { if (closed) closed(); });
}

void FakeAdService::LoadRewarded(LoadCallback done) {
  ++rewardedLoads;
  calls_.After(0, [this, done] {
    rewardedReady_ = rewardedReady_ || (initialized_ && rewardedFills);
    if (done) done(rewardedReady_);
  });
}

void FakeAdService::ShowRewarded(std::function<void(RewardedResult)> done) {
  ++rewardedShows;
  // Settled during the call, before the ready flag is cleared below.
  RewardedResult r = rewardedReady_ ? rewardedOutcome : RewardedResult::Failed;
  rewardedReady_ = false;
  calls_.After(0, [done, r] { if (done) done(r); });
}

}  // namespace engine
