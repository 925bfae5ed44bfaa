/*
 * Plays the ad network with timers: initialising and loading are queued in calls_, and requests
 * made while one is under way share its answer. A show uses up the channel's ready flag, opens the
 * card and keeps its state in showing_, which Tick counts down and a button press ends through
 * Finish. One card can be up at a time, whichever its kind.
 */
#include "platform/services/LocalAdService.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace engine {

const char* ToString(RewardedResult r) {
  switch (r) {
    case RewardedResult::Finished: return "Finished";
    case RewardedResult::Skipped: return "Skipped";
    case RewardedResult::Failed: return "Failed";
  }
  return "?";
}

struct LocalAdService::Showing {
  AdKind kind;
  double endsAt;  // unscaled time: ads run in real time, even while the game is paused
  // The last value given to the view, which also decides which button counts. -1 is no possible
  // countdown value, so the first Tick always reports.
  int shownSeconds = -1;
  std::function<void(RewardedResult)> finish;
};

LocalAdService::LocalAdService(AdSettings settings, std::unique_ptr<AdCardView> view)
    : settings_(std::move(settings)), view_(std::move(view)) {}

LocalAdService::~LocalAdService() {
  if (showing_) view_->Close();
}

void LocalAdService::Initialize(InitializeCallback done) {
  if (initialized_) {
    calls_.After(0, [done] { if (done) done(true); });
    return;
  }
  initWaiting_.push_back(std::move(done));
  if (initializing_) return;
  initializing_ = true;
  calls_.After(settings_.initializeSeconds, [this] {
    initializing_ = false;
    initialized_ = !settings_.initializeFails;
    if (!initialized_) Debug::Log("LocalAdService: the ad network did not initialise");
    // The list is moved out first, so a callback that calls Initialize again does not alter the
    // list being walked.
    auto waiting = std::move(initWaiting_);
    for (auto& cb : waiting)
      if (cb) cb(initialized_);
  });
}

void LocalAdService::Load(Channel& channel, bool fillFails, LoadCallback done) {
  // Without a successful Initialize nothing can be ready, so the answer is false; a channel that
  // is already ready answers true with no new load.
  if (!initialized_ || channel.ready) {
    bool ok = channel.ready;
    calls_.After(0, [done, ok] { if (done) done(ok); });
    return;
  }
  channel.waiting.push_back(std::move(done));
  if (channel.loading) return;
  channel.loading = true;
  // The channel is a member of this service, like calls_, so the reference holds while the call is
  // queued. fillFails was copied when the load began, so a changed setting counts from the next
  // load.
  calls_.After(settings_.loadSeconds, [&channel, fillFails] {
    channel.loading = false;
    channel.ready = !fillFails;
    auto waiting = std::move(channel.waiting);
    for (auto& cb : waiting)
      if (cb) cb(channel.ready);
  });
}

void LocalAdService::LoadInterstitial(LoadCallback done) {
  Load(interstitial_, settings_.interstitialFillFails, std::move(done));
}

void LocalAdService::LoadRewarded(LoadCallback done) {
  Load(rewarded_, settings_.rewardedFillFails, std::move(done));
}

void LocalAdService::ShowInterstitial(std::function<void()> closed) {
  auto finish = [closed](RewardedResult) { if (closed) closed(); };
  // A show asked for while a card is up is refused too, and a loaded interstitial stays ready for
  // later.
  if (!interstitial_.ready || showing_) {
    Debug::Log("LocalAdService: no interstitial is loaded");
    calls_.After(0, [finish] { finish(RewardedResult::Failed); });
    return;
  }
  interstitial_.ready = false;
  Open(AdKind::Interstitial, settings_.interstitialSeconds, finish);
}

void LocalAdService::ShowRewarded(std::function<void(RewardedResult)> done) {
  auto finish = [done](RewardedResult r) { if (done) done(r); };
  if (!rewarded_.ready || showing_) {
    Debug::Log("LocalAdService: no rewarded advertisement is loaded");
    calls_.After(0, [finish] { finish(RewardedResult::Failed); });
    return;
  }
  rewarded_.ready = false;  // used up, whether it opens or not
  if (settings_.rewardedShowFails) {
    Debug::Log("LocalAdService: the rewarded advertisement failed to open");
    calls_.After(0, [finish] { finish(RewardedResult::Failed); });
    return;
  }
  Open(AdKind::Rewarded, settings_.rewardedSeconds, finish);
}

void LocalAdService::Open(AdKind kind, double seconds,
                          std::function<void(RewardedResult)> finish) {
  showing_ = std::make_unique<Showing>(
      Showing{kind, Time::unscaledTime() + seconds, -1, std::move(finish)});
  AdCardView::Handlers handlers;
  handlers.skipPressed = [this] {
    // Buttons go by the number on the card, not the clock: with 0.4 seconds left it shows 1, so
    // skip counts and close does nothing.
    if (showing_ && showing_->shownSeconds > 0) Finish(RewardedResult::Skipped);
  };
  handlers.closePressed = [this] {
    if (showing_ && showing_->shownSeconds == 0) Finish(RewardedResult::Finished);
  };
  view_->Open(kind, kind == AdKind::Rewarded ? settings_.rewardedUnitId
                                             : settings_.interstitialUnitId,
              std::move(handlers));
  Tick();  // shows the first countdown value at once
}

void LocalAdService::Finish(RewardedResult result) {
  // Emptying showing_ first makes a further press find nothing to end, so the game is answered
  // once.
  std::unique_ptr<Showing> done = std::move(showing_);
  view_->Close();
  // The game hears of it on the next frame, after the card is gone.
  calls_.After(0, [finish = std::move(done->finish), result] { finish(result); });
}

void LocalAdService::AppClosing() {
  calls_.Tick();  // a card closed in the last frame: its answer is due now
  if (!showing_) return;
  const bool watched = showing_->shownSeconds == 0;  // the card says the reward is earned
  std::unique_ptr<Showing> done = std::move(showing_);
  view_->Close();
  // Called directly rather than through calls_, since no later Tick would deliver it.
  done->finish(watched ? RewardedResult::Finished : RewardedResult::Skipped);
}

void LocalAdService::Tick() {
  if (showing_) {
    double left = showing_->endsAt - Time::unscaledTime();
    // Rounds up, so 0.2 seconds left still shows 1. The small subtraction absorbs rounding error:
    // 3.0000000001 gives 3, not 4.
    int seconds = left > 0 ? static_cast<int>(std::ceil(left - 1e-9)) : 0;
    if (seconds != showing_->shownSeconds) {
      showing_->shownSeconds = seconds;
      view_->SetCountdown(seconds);
    }
  }
  calls_.Tick();
}

}  // namespace engine
