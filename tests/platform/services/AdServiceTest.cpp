// The local ad network's rules, with a view that records what it was told to show (the card
// itself, pressed through its widgets, is in ServiceOverlaysTest).
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/services/LocalAdService.h"
#include "ViewDoubles.h"

namespace {

using engine::AdSettings;
using engine::LocalAdService;
using engine::RewardedResult;

// Runs the ad service one simulated frame at a time against a card that only records, so a test
// can press its controls and read its state directly. The calls go in order: initialise, load,
// then show. Answers arrive through callbacks into optionals, where empty means not answered yet,
// which tells a late answer from a failed one. Waits are counted in frames, so 30 of them are half
// a second.
struct AdFixture {
  engine::Engine e;  // 60 frames a simulated second
  RecordingAdCard* card;
  // Declared after the engine, so it is destroyed first. It owns the card, and the pointer above
  // is good only while it lives.
  std::unique_ptr<LocalAdService> ads;

  explicit AdFixture(AdSettings settings = {}) {
    auto view = std::make_unique<RecordingAdCard>();
    // Taken before the move, which leaves view empty.
    card = view.get();
    ads = std::make_unique<LocalAdService>(settings, std::move(view));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ads->Tick();
      e.RunFrame();
    }
  }
  // Initialises and loads the rewarded channel; returns what the load reported.
  std::optional<bool> InitAndLoadRewarded() {
    std::optional<bool> init, loaded;
    ads->Initialize([&](bool ok) { init = ok; });
    Frames(30);
    EXPECT_EQ(init, std::optional<bool>(true));
    ads->LoadRewarded([&](bool ok) { loaded = ok; });
    Frames(30);
    EXPECT_FALSE(loaded.has_value()) << "a load answers after its delay, not at once";
    // With the 30 frames above this makes 70, a little over a second: the load must answer after
    // half a second and before this ends.
    Frames(40);
    return loaded;
  }
};

TEST(LocalAdService, FillFailuresAndShowingWithNothingLoaded) {
  AdSettings settings;
  settings.rewardedFillFails = true;
  settings.interstitialFillFails = true;
  AdFixture f(settings);
  EXPECT_EQ(f.InitAndLoadRewarded(), std::optional<bool>(false));
  EXPECT_FALSE(f.ads->IsRewardedReady());
  std::optional<bool> interstitialLoaded;
  f.ads->LoadInterstitial([&](bool ok) { interstitialLoaded = ok; });
  f.Frames(70);
  EXPECT_EQ(interstitialLoaded, std::optional<bool>(false));

  std::optional<RewardedResult> result;
  bool closed = false;
  f.ads->ShowRewarded([&](RewardedResult r) { result = r; });
  f.ads->ShowInterstitial([&] { closed = true; });
  f.Frames(1);
  EXPECT_EQ(result, RewardedResult::Failed);
  EXPECT_TRUE(closed) << "an interstitial that never loaded closes at once";
  EXPECT_FALSE(f.card->open);
}

TEST(LocalAdService, AnInterstitialClosesByEitherControlAndReloads) {
  AdFixture f;
  std::optional<bool> init;
  f.ads->Initialize([&](bool ok) { init = ok; });
  f.Frames(20);
  ASSERT_EQ(init, std::optional<bool>(true));
  // Each pass loads again, because showing uses up the loaded ad. Skip is pressed at once, while
  // close waits for the countdown: 3 s at 60 frames is 180, and one more to pass it.
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skip" : "close");
    std::optional<bool> loaded;
    f.ads->LoadInterstitial([&](bool ok) { loaded = ok; });
    f.Frames(70);
    ASSERT_EQ(loaded, std::optional<bool>(true));
    bool closed = false;
    f.ads->ShowInterstitial([&] { closed = true; });
    ASSERT_TRUE(f.card->open);
    EXPECT_EQ(f.card->kind, engine::AdKind::Interstitial);
    EXPECT_EQ(f.card->unitId, "wobblix-local-interstitial");
    if (skip) {
      f.card->PressSkip();
    } else {
      f.Frames(181);  // three seconds of countdown
      f.card->PressClose();
    }
    f.Frames(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(f.ads->IsInterstitialReady());
  }
}

TEST(LocalAdService, TheCountdownRunsInRealTimeWhileTheGameIsPaused) {
  AdFixture f;
  ASSERT_EQ(f.InitAndLoadRewarded(), std::optional<bool>(true));
  // Stopped only after the load. The 301 frames below are just over five seconds of real time,
  // while scaled time stands still, so a countdown on scaled time would never reach 0.
  engine::Time::setTimeScale(0);
  f.ads->ShowRewarded({});
  f.Frames(301);
  EXPECT_EQ(f.card->countdown, 0);
}

TEST(LocalAdService, WithoutInitialisingNothingLoads) {
  AdSettings settings;
  settings.initializeFails = true;
  AdFixture f(settings);
  std::optional<bool> init, loaded;
  f.ads->Initialize([&](bool ok) { init = ok; });
  f.Frames(20);
  EXPECT_EQ(init, std::optional<bool>(false));
  f.ads->LoadRewarded([&](bool ok) { loaded = ok; });
  // Two frames are enough: without initialising, the refusal does not wait out the usual load
  // delay.
  f.Frames(2);
  EXPECT_EQ(loaded, std::optional<bool>(false));
}

}  // namespace
