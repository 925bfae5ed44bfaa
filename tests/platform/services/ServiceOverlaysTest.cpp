// The local services' overlays, driven as a player would: the advertisement card's buttons and
// the leaderboards overlay's close button are pressed through the widgets, and what the screen
// shows is read from their texts.
#include <gtest/gtest.h>

#include <optional>

#include "TempDir.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/Services.h"
#include "platform/services/WidgetAdCardView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"

namespace {

using engine::GameObject;
using engine::RewardedResult;
using engine::Services;

// Installs the local services on an engine with real widgets and plays through their overlays. The
// fixture loads a small scene, puts the database in its own folder and turns seconds into frames;
// the tests call a service, let time pass, tap widgets by their path and read the texts on screen.
// Settings have to be changed before the fixture is built, because its constructor hands them to
// the services. An advertisement has to be initialized, then loaded, then shown, with time for
// each step.
struct OverlayFixture {
  TempDir dir;
  engine::Engine e;
  explicit OverlayFixture(engine::ServiceSettings settings = Shipped()) {
    e.AddSystem<engine::RenderSystem>();
    e.AddSystem<engine::UISystem>();
    e.RegisterScene("Game", [](engine::Scene&) { GameObject::Create("Game Object"); });
    e.LoadSceneNow("Game");
    engine::LocalServiceOptions options;
    options.databasePath = dir.File("prefs.db");
    Services::InstallLocal(e, settings, std::move(options));
  }
  static engine::ServiceSettings Shipped() {
    return *engine::ServiceSettings::LoadFile(engine::ServiceSettings::DefaultPath());
  }
  // Adding 0.5 rounds to the nearest frame. 4.1 * 60 comes out just under 246 in floating point,
  // and a bare cast would run 245 frames.
  void Seconds(double s) { e.RunFrames(static_cast<int64_t>(s * 60 + 0.5)); }
  // A path that finds nothing gives false, so a missing button fails the expectation instead of
  // dereferencing null.
  bool Tap(const char* path) {
    GameObject* g = GameObject::Find(path);
    return g && engine::TapWidget(e, *g);
  }
  std::string Shown(const char* path) {
    GameObject* g = GameObject::Find(path);
    engine::Text* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "(nothing)";
  }
  // Goes through initializing and loading with waits longer than the shipped delays. If those
  // delays grow past 0.5 s or 1.2 s, these waits must grow with them.
  bool RewardedReady() {
    Services::ads().Initialize([](bool) {});
    Seconds(0.5);
    Services::ads().LoadRewarded([](bool) {});
    Seconds(1.2);
    return Services::ads().IsRewardedReady();
  }
};

// Widget paths start at the overlay's root object. Finding the root alone tells whether the card
// is open.
constexpr const char* kCard = "AdvertisementCard";
constexpr const char* kSkip = "AdvertisementCard/Card/SkipButton";
constexpr const char* kClose = "AdvertisementCard/Card/CloseButton";
constexpr const char* kCountdown = "AdvertisementCard/Card/Countdown";

TEST(ServiceOverlays, ARewardedAdvertisementReportsFinishedSkippedOrFailed) {
  enum class Player { WatchesAndCloses, Skips, NeverSeesIt };
  struct Case {
    const char* name;
    Player player;
    bool showFails;
    RewardedResult expected;
  } cases[] = {
      {"watched to the end", Player::WatchesAndCloses, false, RewardedResult::Finished},
      {"skipped", Player::Skips, false, RewardedResult::Skipped},
      {"failed as it opened", Player::NeverSeesIt, true, RewardedResult::Failed},
  };
  // Each case builds its own engine, folder and services, so no loaded advertisement is left over
  // from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ServiceSettings settings = OverlayFixture::Shipped();
    settings.ads.rewardedShowFails = c.showFails;
    OverlayFixture f(settings);
    ASSERT_TRUE(f.RewardedReady());
    // Stays empty until the callback runs, which tells a missing answer apart from any of the
    // three results.
    std::optional<RewardedResult> result;
    Services::ads().ShowRewarded([&](RewardedResult r) { result = r; });
    f.e.RunFrame();
    if (c.player == Player::NeverSeesIt) {
      // A show that fails must put up no card at all, yet still answer by the next frame.
      EXPECT_EQ(GameObject::Find(kCard), nullptr);
      EXPECT_EQ(result, c.expected);
      continue;
    }
    ASSERT_NE(GameObject::Find(kCard), nullptr);
    EXPECT_EQ(f.Shown("AdvertisementCard/Card/Title"), "ADVERTISEMENT");
    EXPECT_EQ(f.Shown(kCountdown), "Reward in 5");
    // The card covers the game: nothing of it can be pressed meanwhile.
    EXPECT_EQ(engine::UISystem::GraphicAt({10, 10})->gameObject().name(), "Backdrop");
    if (c.player == Player::WatchesAndCloses) {
      EXPECT_TRUE(f.Tap(kClose));  // pressed, but not yet interactable
      // Tap gave true because the button received the press; the card still being there shows that
      // the press did nothing.
      EXPECT_NE(GameObject::Find(kCard), nullptr);
      f.Seconds(2);
      // The countdown starts at 5, and two seconds later 3 are left.
      EXPECT_EQ(f.Shown(kCountdown), "Reward in 3");
      // Three more seconds bring it to five, when the reward text takes the countdown's place.
      f.Seconds(3);
      EXPECT_EQ(f.Shown(kCountdown), "Reward earned!");
      EXPECT_EQ(GameObject::Find(kSkip), nullptr) << "skipping is over once the reward is earned";
      EXPECT_TRUE(f.Tap(kClose));
    } else {
      EXPECT_TRUE(f.Tap(kSkip));
    }
    // The card is removed and the result checked one frame after the tap, for closing and skipping
    // alike.
    f.e.RunFrame();
    EXPECT_EQ(GameObject::Find(kCard), nullptr);
    EXPECT_EQ(result, c.expected);
  }
}

TEST(ServiceOverlays, TheCardStaysOverTheGameAcrossASceneLoad) {
  OverlayFixture f;
  Services::ads().Initialize([](bool) {});
  f.Seconds(0.5);
  Services::ads().LoadInterstitial([](bool) {});
  f.Seconds(1.2);
  bool closed = false;
  Services::ads().ShowInterstitial([&] { closed = true; });
  // Loading the scene again replaces the game's objects while the card is open. The card and its
  // callback have to outlive that.
  f.e.LoadScene("Game");  // the menu button shows an interstitial and leaves at once
  f.Seconds(1);
  ASSERT_NE(GameObject::Find(kCard), nullptr);
  // An interstitial has its own caption and a shorter countdown: one second in, 2 are left.
  EXPECT_EQ(f.Shown(kCountdown), "Close in 2");
  // Skipping an interstitial counts as closing it, so the same callback runs.
  EXPECT_TRUE(f.Tap(kSkip));
  f.e.RunFrame();
  EXPECT_TRUE(closed);
  EXPECT_EQ(GameObject::Find(kCard), nullptr);
}

TEST(ServiceOverlays, TheLeaderboardsOverlayShowsTheBestAndClosesOnItsButton) {
  OverlayFixture f;
  std::optional<engine::ServiceResult> signedIn, shown;
  Services::gameService().SignIn([&](const engine::ServiceResult& r) { signedIn = r; });
  f.Seconds(0.5);
  // The optional is tested before it is dereferenced, so a sign-in without an answer fails cleanly
  // here.
  ASSERT_TRUE(signedIn && signedIn->success);
  Services::gameService().ReportScore(
      1234, Services::settings().LeaderboardId("leaderboard_best_score"), 0);
  Services::gameService().UnlockAchievement(Services::settings().AchievementId("achievement_newbie"));
  Services::gameService().ShowLeaderboards([&](const engine::ServiceResult& r) { shown = r; });
  f.e.RunFrame();
  EXPECT_EQ(f.Shown("Leaderboards/Panel/Title"), "LEADERBOARDS");
  // Rows are numbered from 0, so Row 4 is the fifth board. A change to the order of the boards in
  // the settings would move it.
  EXPECT_EQ(f.Shown("Leaderboards/Panel/Rows/Row 4/Board"), "Best score");
  EXPECT_EQ(f.Shown("Leaderboards/Panel/Rows/Row 4/Best"), "1234");
  // A board without a score shows a dash, which keeps it apart from a best score of 0.
  EXPECT_EQ(f.Shown("Leaderboards/Panel/Rows/Row 0/Best"), "-");
  // The 19 is the number of achievements in the shipped settings, so adding one there changes this
  // text.
  EXPECT_EQ(f.Shown("Leaderboards/Panel/Achievements"), "Achievements unlocked: 1 / 19");
  EXPECT_TRUE(f.Tap("Leaderboards/Panel/CloseButton"));
  f.e.RunFrame();
  EXPECT_EQ(GameObject::Find("Leaderboards"), nullptr);
  ASSERT_TRUE(shown.has_value());
  EXPECT_TRUE(shown->success);
}

TEST(ServiceOverlays, ANotificationFallingDueDuringPlayShowsAToast) {
  OverlayFixture f;
  engine::LocalNotification n{"Your gift is ready to be opened", "Tap to claim awesome gift",
                              "notifications_test_sound.wav", "notifications_test_icon.png",
                              Services::notifications().NewIdentifier(), 2.0};
  ASSERT_TRUE(Services::notifications().Schedule(n).success);
  // 1.9 s are 114 frames, just before the two-second delay ends; the 0.2 s below add 12 and pass
  // it.
  f.Seconds(1.9);
  EXPECT_EQ(GameObject::Find("NotificationToast"), nullptr);
  f.Seconds(0.2);
  EXPECT_EQ(f.Shown("NotificationToast/Panel/Title"), "Your gift is ready to be opened");
  EXPECT_EQ(f.Shown("NotificationToast/Panel/Body"), "Tap to claim awesome gift");
  // By now the toast has been up for about 4.2 s, so the shipped display time has to be shorter
  // than that.
  f.Seconds(4.1);
  EXPECT_EQ(GameObject::Find("NotificationToast"), nullptr);
}

}  // namespace
