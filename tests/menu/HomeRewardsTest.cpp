// The daily gift in the real start menu, with the intro crash behind it and its slow motion all
// but stopping the game's clock: the reveal and the countdown keep their pace in real seconds,
// a quit in the middle of a reveal keeps the coins and the claim's stamp together on disk, and
// no bad answer of the time server ever reaches the stored claim.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "content/AppShutdown.h"
#include "content/GameApp.h"
#include "menu/HomeWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/DailyReward.h"
#include "rewards/RewardUIController.h"

using namespace hometest;
using game::CoinManager;

namespace {

constexpr const char* kMorning = "2019-03-07/10:00:00";
constexpr int kStartingPurse = 500;

class HomeRewardsTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshInstall(); }
};

// Runs until the intro's slow motion holds the clock (it does after its crash).
bool WaitForIntroSlowMotion(Engine& e) {
  return e.RunUntil([] { return Time::timeScale() < 0.01f; }, 20 * 60);
}

GameObject& Popup() { return *GameObject::Find("RewardPopup")->FindChild("RewardUI"); }

bool IsRewardAmount(int coins) { return coins >= 20 && coins <= 50 && coins % 5 == 0; }

TEST_F(HomeRewardsTest, UnderTheIntrosSlowMotionAClaimPaysWithinTheRevealAndTheMenuStaysTappable) {
  HomeWorld w({}, kMorning);
  ASSERT_TRUE(w.WaitForMenu());
  ASSERT_TRUE(WaitForIntroSlowMotion(w.e));

  ASSERT_TRUE(w.Tap("Canvas/DailyRewards/DailyRewardBtn"));
  int64_t frames = 0;
  while (Popup().activeSelf() && frames < 60 * 60) {
    w.e.RunFrame();
    ++frames;
  }
  // Two seconds of shake, the swell, one frame per coin counted, 0.2 s, then two more seconds.
  EXPECT_LE(frames, 60 * 6) << "the reveal took " << frames / 60.0 << " s of real time";
  EXPECT_GE(frames, 60 * 4);
  EXPECT_TRUE(IsRewardAmount(CoinManager::coin - kStartingPurse)) << CoinManager::coin;
  EXPECT_EQ(Prefs::GetInt("COIN"), CoinManager::coin);
  EXPECT_LT(Time::timeScale(), 0.01f) << "still under the intro's slow motion";

  // The menu answers at once: Play opens the map list.
  ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Play"));
  EXPECT_TRUE(w.Find("Canvas/PanelMap").activeSelf());
}

TEST_F(HomeRewardsTest, TheCountdownRunsOnRealSecondsWhileTheIntroHoldsTheClock) {
  HomeWorld w({}, kMorning);
  ASSERT_TRUE(w.WaitForMenu());
  ASSERT_TRUE(WaitForIntroSlowMotion(w.e));
  ASSERT_TRUE(w.Tap("Canvas/DailyRewards/DailyRewardBtn"));
  w.RunSeconds(6);
  auto* gift = w.Find("Canvas/DailyRewards").GetComponent<game::DailyReward>();
  auto* bar = w.Find("Canvas/DailyRewards/DailyRewardBtn/Progress/Fill").GetComponent<Image>();
  const float before = gift->_value;
  w.RunSeconds(120);
  const float interval = 4 * 3600;  // content/rewards.json
  EXPECT_NEAR(before - gift->_value, 120 / interval, 0.1f * 120 / interval);
  EXPECT_FLOAT_EQ(bar->fillAmount(), gift->_value);
  EXPECT_EQ(gift->timeLabel->text(), "WAIT");
}

TEST_F(HomeRewardsTest, AnUnreachableUntrustedOrGarbledTimeAnswerLeavesTheStoredClaimUntouched) {
  struct Case {
    const char* answer;   // "" : the request fails with `failure`
    const char* failure;
  } cases[] = {
      {"", "Could not resolve host: time.test.invalid"},
      {"", "SSL peer certificate or SSH remote key was not OK"},
      {"<html>busy</html>", ""},
      {"2019-03-07", ""},
      {"2019-3-7/10:00:00", ""},
      {"2019-03-07/26:70:00", ""},
      {"tomorrow/10:00:00", ""},
  };
  for (const char* stored : {"12:00:00", "Standby"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(stored) + " / " + c.answer + c.failure);
      FreshInstall();
      Prefs::SetInt("FIRSTTIME", 1);
      Prefs::SetString("_timer", stored);
      Prefs::SetInt("_date", 20190306);
      HomeWorld w({}, c.answer);
      if (!*c.answer) w.web->SetFailure(kTimeUrl, c.failure);
      // The answer of the scene's start was taken; the gift asks once more when its bar ends.
      w.RunSeconds(2);
      EXPECT_EQ(Prefs::GetString("_timer"), stored);
      EXPECT_EQ(Prefs::GetInt("_date"), 20190306);
      auto* gift = w.Find("Canvas/DailyRewards").GetComponent<game::DailyReward>();
      EXPECT_EQ(gift->timeLabel->text(), "---");
      EXPECT_FALSE(gift->timerButton->interactable);
    }
  }
}

TEST_F(HomeRewardsTest, BeingOfflineIsLoggedOnceNotAtEveryAttempt) {
  Prefs::SetInt("FIRSTTIME", 1);
  Prefs::SetString("_timer", "12:00:00");
  Prefs::SetInt("_date", 20190306);
  HomeWorld w;
  auto* gift = w.Find("Canvas/DailyRewards").GetComponent<game::DailyReward>();
  for (int attempt = 0; attempt < 3; ++attempt) {
    w.e.StartCoroutine(gift, gift->CheckTime());
    w.RunSeconds(1);
  }
  int offline = 0, failed = 0;
  for (const std::string& line : w.log) {
    offline += line.find("daily gift stays offline") != std::string::npos;
    failed += line.find("HttpClient: GET") != std::string::npos;
  }
  EXPECT_EQ(offline, 1);
  EXPECT_EQ(failed, 1);
}

// The app's own engine and exit path, on a store in a real file.
class HomeQuitTest : public ::testing::Test {
 protected:
  std::string path =
      (std::filesystem::temp_directory_path() / ("wobblix-home-quit-" + std::to_string(::getpid()) + ".db")).string();
  void SetUp() override {
    std::filesystem::remove(path);
    FreshInstall();
  }
  void TearDown() override {
    Prefs::OpenInMemory();
    std::filesystem::remove(path);
  }
  // A fresh install on a new store file, and the app's engine on it.
  std::unique_ptr<Engine> FreshApp(const game::AppConfig& config) {
    std::filesystem::remove(path);
    FreshInstall();
    Prefs::Open(path);
    return game::GameApp::CreateEngine(config);
  }
};

TEST_F(HomeQuitTest, AQuitMidRevealLeavesTheCoinsAndTheClaimStampTogetherInTheFile) {
  struct Case {
    const char* name;
    int framesAfterClaim;  // 0: before the server has stamped the claim
    bool signal;           // SIGTERM, else the loop just ends (window closed, --frames ran out)
  } cases[] = {
      {"before the stamp", 0, false},
      {"in the shake", 30, false},
      {"in the count", 60 * 2 + 20, false},
      {"SIGTERM in the shake", 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::AppConfig config;
    config.timeServer = kTimeServer;
    std::unique_ptr<Engine> eng = FreshApp(config);
    ASSERT_TRUE(eng);
    auto web = std::make_unique<FakeHttpTransport>();
    web->SetResponse(kTimeUrl, kMorning);
    HttpClient::Install(*eng, std::move(web));
    game::AppShutdown::WatchTerminationSignals(*eng);
    eng->LoadSceneNow("Home");
    eng->RunFrames(60 * 3);
    ASSERT_TRUE(TapWidget(*eng, *GameObject::Find("Canvas")->FindChild("DailyRewards/DailyRewardBtn")));
    eng->RunFrames(c.framesAfterClaim);
    ASSERT_TRUE(Popup().activeSelf()) << "the reveal is still running";
    if (c.signal) {
      std::raise(SIGTERM);
      eng->Run(60);
      EXPECT_TRUE(eng->quitRequested());
    }
    game::AppShutdown::Close(eng);

    auto store = PreferenceStore::Open(path);
    const int coins = store->GetInt("COIN", 0);
    EXPECT_TRUE(IsRewardAmount(coins - kStartingPurse)) << coins;
    const std::string stamp = store->GetString("_timer", "");
    EXPECT_TRUE(stamp == "Standby" || stamp == "10:00:00") << stamp;
    if (c.framesAfterClaim > 0) {
      EXPECT_EQ(store->GetInt("_date", 0), 20190307);
    }
  }
}

TEST_F(HomeQuitTest, AQuitWithTheFreeCoinsAdvertisementUpPaysOnlyWhatTheCardSaidWasEarned) {
  struct Case {
    const char* name;
    float secondsOfCard;  // the card counts 5 s down, then says the reward is earned
    bool paid;
  } cases[] = {
      {"reward earned, card not closed yet", 6, true},
      {"in the countdown", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::AppConfig config;
    config.localAds = true;  // the advertisement card over the menu
    std::unique_ptr<Engine> eng = FreshApp(config);
    ASSERT_TRUE(eng);
    eng->LoadSceneNow("Home");
    auto* offer = GameObject::Find("Canvas")->FindChild("DailyRewards/FreeCoinsBtn")->GetComponent<Button>();
    ASSERT_TRUE(eng->RunUntil([offer] { return offer->interactable; }, 60 * 5)) << "no advertisement was ready";
    eng->RunFrames(60 * 2);  // the menu panel is down
    ASSERT_TRUE(TapWidget(*eng, offer->gameObject()));
    eng->RunFrames(static_cast<int64_t>(c.secondsOfCard * 60));
    ASSERT_FALSE(Popup().activeSelf()) << "the card is still up, the pop-up waits for it";
    game::AppShutdown::Close(eng);  // the window closed with the card up

    auto store = PreferenceStore::Open(path);
    EXPECT_EQ(store->GetInt("COIN", 0) > kStartingPurse, c.paid) << store->GetInt("COIN", 0);
  }
}

}  // namespace
