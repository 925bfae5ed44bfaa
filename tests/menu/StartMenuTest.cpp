// The start menu as a player uses it: the first-run purse, buying maps with coins, choosing a
// map to play, the scroll limits by screen shape and the interstitial pacing on Play.
#include <gtest/gtest.h>

#include "menu/HomeWorld.h"
#include "menu/ScrollViewMap.h"
#include "platform/core/Random.h"
#include "platform/services/FakeAdService.h"

using namespace hometest;
using game::CoinManager;

class StartMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshInstall(); }
};

TEST_F(StartMenuTest, TheFirstRunGivesFiveHundredCoinsAndLaterRunsKeepTheBalance) {
  {
    HomeWorld w;
    EXPECT_EQ(Prefs::GetInt("FIRSTTIME"), 1);
    EXPECT_EQ(Prefs::GetInt("COIN"), 500);
    EXPECT_FALSE(w.Find("Canvas/Coins").activeSelf()) << "the coin display waits for the map list";
    ASSERT_TRUE(w.OpenMaps());
    EXPECT_TRUE(w.Find("Canvas/Coins").activeSelf());
    EXPECT_EQ(w.CoinText(), "500");
    ASSERT_TRUE(w.Tap(w.Entry(1, "Lock")));  // spend 300
    w.e.RunFrame();
    EXPECT_EQ(w.CoinText(), "200");
  }
  CoinManager::coin = 0;  // a new run of the program: only the store remembers
  HomeWorld again;
  EXPECT_EQ(CoinManager::coin, 200);
  ASSERT_TRUE(again.OpenMaps());
  EXPECT_EQ(again.CoinText(), "200");
}

TEST_F(StartMenuTest, AMapIsBoughtWithExactlyItsPriceAndNotWithOneCoinLess) {
  struct Case {
    int coins;
    bool bought;
  };
  for (Case c : {Case{300, true}, Case{299, false}}) {
    SCOPED_TRACE(c.coins);
    FreshInstall();
    Prefs::SetInt("FIRSTTIME", 1);
    Prefs::SetInt("COIN", c.coins);
    HomeWorld w;
    const int mapsBefore = game::DataManager::Instance->Maps();
    ASSERT_TRUE(w.OpenMaps());
    game::ButtonChooseMap& canyon = w.Map(1);
    ASSERT_EQ(canyon.price, 300);
    EXPECT_TRUE(w.Find(w.Entry(1, "Lock")).activeSelf());
    EXPECT_EQ(w.Find(w.Entry(1, "Lock/Price/Value")).GetComponent<Text>()->text(), "300");
    ASSERT_TRUE(w.Tap(w.Entry(1, "Lock")));
    EXPECT_EQ(canyon.unlocked, c.bought);
    EXPECT_EQ(w.Find(w.Entry(1, "Lock")).activeSelf(), !c.bought);
    EXPECT_EQ(Prefs::GetInt("Canyon Jumpunlocked"), c.bought ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt("COIN"), c.bought ? 0 : 299);
    EXPECT_EQ(game::DataManager::Instance->Maps(), mapsBefore + (c.bought ? 1 : 0));
    EXPECT_EQ(w.Logged("Unlock Map!"), c.bought);
    EXPECT_EQ(w.Logged("Not Enough Coins"), !c.bought);
    EXPECT_EQ(w.Started(6).size(), c.bought ? 1u : 0u) << "the unlock sound";
    if (!c.bought) continue;
    // Owned for good: the next visit shows it open, and tapping it does not charge again.
    w.e.LoadScene("Home");
    w.e.RunFrame();
    ASSERT_TRUE(w.OpenMaps());
    EXPECT_TRUE(w.Map(1).unlocked);
    EXPECT_FALSE(w.Find(w.Entry(1, "Lock")).activeSelf());
  }
}

TEST_F(StartMenuTest, ChoosingAnOwnedMapFadesAndLoadsMainHalfASecondOfRealTimeLater) {
  Prefs::SetInt("FIRSTTIME", 1);
  Prefs::SetInt("COIN", 5000);
  HomeWorld w;
  ASSERT_TRUE(w.OpenMaps());
  // A locked map does not start; the third one, once bought, does.
  ASSERT_TRUE(w.Tap(w.Entry(2)));  // the lock takes the tap and buys it
  ASSERT_TRUE(w.Map(2).unlocked);
  EXPECT_FALSE(w.Logged("Click ChooseMap"));
  Time::setTimeScale(0.001f);  // the intro's slow motion: the load still waits on real time
  ASSERT_TRUE(w.Tap(w.Entry(2)));
  EXPECT_TRUE(w.Logged("Click ChooseMap"));
  EXPECT_EQ(game::BadLogic::nameMap, 2);
  EXPECT_TRUE(w.Find("Canvas/Fade").GetComponent<Animator>()->IsInState("Show"));
  w.RunSeconds(0.3f);  // 0.4 s since the tap
  EXPECT_EQ(w.SceneName(), "Home");
  w.RunSeconds(0.2f);
  EXPECT_EQ(w.SceneName(), "Main");
  EXPECT_EQ(w.mainLoads, 1);
}

TEST_F(StartMenuTest, TheFirstMapIsPlayableFromTheStartAndBackClosesTheList) {
  HomeWorld w;
  ASSERT_TRUE(w.OpenMaps());
  EXPECT_TRUE(w.Map(0).unlocked);
  EXPECT_EQ(w.Find(w.Entry(0, "Name")).GetComponent<Text>()->text(), "Rooftop Stairs");
  Time::setTimeScale(0.3f);
  ASSERT_TRUE(w.Tap("Canvas/PanelMap/Card/Back"));
  EXPECT_FALSE(w.Find("Canvas/PanelMap").activeSelf());
  EXPECT_FALSE(w.Find("Canvas/Coins").activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // Reopening replays the opening and brings the coin display back at its end.
  ASSERT_TRUE(w.OpenMaps());
  EXPECT_TRUE(w.Find("Canvas/Coins").activeSelf());
  ASSERT_TRUE(w.Tap(w.Entry(0)));
  w.RunSeconds(0.6f);
  EXPECT_EQ(w.SceneName(), "Main");
  EXPECT_EQ(game::BadLogic::nameMap, 0);
}

TEST_F(StartMenuTest, EveryFourthPlayShowsAnInterstitialUnlessAdvertisementsAreOff) {
  for (int checkForAds : {0, 2}) {
    SCOPED_TRACE(checkForAds);
    FreshInstall();
    Prefs::SetInt("CheckForAds", checkForAds);
    HomeWorld w;
    auto* ads = Services::As<FakeAdService>();
    ASSERT_TRUE(w.WaitForMenu());
    const int before = ads->interstitialShows;
    std::vector<int> counts;
    for (int press = 0; press < 4; ++press) {
      ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Play"));
      EXPECT_EQ(game::StartManager::click, 1);
      counts.push_back(game::DataManager::Instance->IntAds());
      ASSERT_TRUE(w.Tap("Canvas/PanelMap/Card/Back"));
    }
    if (checkForAds == 0) {
      EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0}));
      EXPECT_EQ(ads->interstitialShows - before, 1);
    } else {
      EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0}));
      EXPECT_EQ(ads->interstitialShows - before, 0);
    }
  }
}

TEST(ScrollViewMap, TheLimitsFollowTheScreenShape) {
  struct Case {
    int width, height;
    float ratio, minX, maxX;
  };
  for (Case c : {Case{2048, 1536, 1.33f, -2060, 175}, {1920, 1080, 1.78f, -1900, 0}, {1440, 960, 1.5f, -1700, 100},
                 {1280, 800, 1.6f, -1965, 75}, {2400, 1080, 2.22f, -1900, 0}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(game::ScrollViewMap::ScreenRatio(c.width, c.height), c.ratio);
  }
  // The clamp on the live list: the default screen is 16:9.
  FreshInstall();
  HomeWorld w;
  auto* scroll = w.Find("Canvas/PanelMap/Card").GetComponent<game::ScrollViewMap>();
  ASSERT_TRUE(w.OpenMaps());
  EXPECT_EQ(scroll->minX, -1900);
  EXPECT_EQ(scroll->maxX, 0);
  GameObject& content = w.Find("Canvas/PanelMap/Card/Content");
  content.transform().setLocalPosition({400, 12, 0});
  w.e.RunFrame();
  EXPECT_EQ(content.transform().localPosition().x, 0);
  EXPECT_EQ(content.transform().localPosition().y, 0);  // both rows fit: ScrollViewScript holds it
  content.transform().setLocalPosition({-2500, 12, 0});
  w.e.RunFrame();
  EXPECT_EQ(content.transform().localPosition().x, -1900);
}
