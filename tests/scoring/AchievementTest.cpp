// The achievements requested at the end of a game, by the saved counters, only while signed in.
#include <gtest/gtest.h>

#include "FlowScene.h"
#include "services/GPGSIds.h"

using namespace engine;
using flowtest::FlowScene;
using G = game::GPGSIds;

namespace {
// Sets the saved counters, triggers the end-of-game check directly or by ending a game, and
// compares the requested achievements with the expected ones. Requests are observed in the list
// kept by LeaderboardController and, in two of the tests, also in what the fake games service
// unlocked. FreshRun comes before each scene, so counters from one test do not reach the next.
struct AchievementTest : ::testing::Test {
  void SetUp() override { flowtest::FreshRun(); }
};

enum class Counter { IntAds, Missions, Maps, Vehicles, X2, Best, Coins };

// Gives one counter the value and zeroes the others, so that only the group under test can request
// anything. Five counters are fields of DataManager; the best score and the coins are read from
// the store, so they are written there.
void Set(game::DataManager& d, Counter c, int v) {
  d._intads = c == Counter::IntAds ? v : 0;
  d._missions = c == Counter::Missions ? v : 0;
  d._maps = c == Counter::Maps ? v : 0;
  d._vehicle = c == Counter::Vehicles ? v : 0;
  d._x2coins = c == Counter::X2 ? v : 0;
  Prefs::SetInt("0BESTSCORE", c == Counter::Best ? v : 0);
  Prefs::SetInt("COIN", c == Counter::Coins ? v : 0);
}
}  // namespace

TEST_F(AchievementTest, EachGroupRequestsTheRowWhoseRangeHoldsItsCounter) {
  struct Case {
    Counter counter;
    int value;
    const char* expected;  // null: nothing
  };
  // Values sit on both sides of the thresholds: 9 maps still give the 5-map row, 10 give the next.
  // Missions have a gap, with 5 and 9 requesting nothing before the row at 10.
  const Case cases[] = {
      {Counter::IntAds, 0, nullptr}, {Counter::IntAds, 1, G::achievement_newbie},
      {Counter::Missions, 1, G::achievement_completed_1_mission}, {Counter::Missions, 2, G::achievement_completed_1_mission},
      {Counter::Missions, 3, G::achievement_completed_3_missions}, {Counter::Missions, 4, G::achievement_completed_3_missions},
      {Counter::Missions, 5, nullptr}, {Counter::Missions, 9, nullptr},
      {Counter::Missions, 10, G::achievement_completed_10_missions},
      {Counter::Maps, 4, nullptr}, {Counter::Maps, 5, G::achievement_unlocked_5_maps},
      {Counter::Maps, 9, G::achievement_unlocked_5_maps}, {Counter::Maps, 10, G::achievement_unlocked_10_maps},
      {Counter::Maps, 14, G::achievement_unlocked_10_maps}, {Counter::Maps, 15, G::achievement_unlocked_15_maps},
      {Counter::Vehicles, 4, nullptr}, {Counter::Vehicles, 5, G::achievement_5_vehicles_own},
      {Counter::Vehicles, 6, G::achievement_5_vehicles_own}, {Counter::Vehicles, 7, G::achievement_7_vehicles_own},
      {Counter::Vehicles, 10, G::achievement_7_vehicles_own}, {Counter::Vehicles, 11, G::achievement_11_vehicles_own},
      {Counter::X2, 9, nullptr}, {Counter::X2, 10, G::achievement_double_coins_10_times},
      {Counter::X2, 19, G::achievement_double_coins_10_times}, {Counter::X2, 20, G::achievement_double_coins_20_times},
      {Counter::X2, 49, G::achievement_double_coins_20_times}, {Counter::X2, 50, G::achievement_double_coins_50_times},
      {Counter::Best, 9999, nullptr}, {Counter::Best, 10000, G::achievement_bestscore_1},
      {Counter::Best, 99999, G::achievement_bestscore_1}, {Counter::Best, 100000, G::achievement_bestscore2},
      {Counter::Best, 999999, G::achievement_bestscore2}, {Counter::Best, 1000000, G::achievement_bestscore_3},
      {Counter::Coins, 4999, nullptr}, {Counter::Coins, 5000, G::achievement_coin_1},
      {Counter::Coins, 49999, G::achievement_coin_1}, {Counter::Coins, 50000, G::achievement_coins_2},
      {Counter::Coins, 249999, G::achievement_coins_2}, {Counter::Coins, 250000, G::achievement_coins_3},
  };
  FlowScene s;
  ASSERT_EQ(game::LeaderboardController::checkSignIn, 1);
  for (const Case& c : cases) {
    Set(s.data(), c.counter, c.value);
    // The fake service keeps adding to its list, so it is emptied before each case.
    s.games->unlocked.clear();
    game::GUIManager::UnlockEndGameAchievements();
    std::vector<std::string> expected;
    // The table holds the constants; requests carry the configured identifiers, so the constant is
    // translated before comparing.
    if (c.expected) expected.push_back(G::Achievement(c.expected));
    EXPECT_EQ(game::LeaderboardController::achievementRequests, expected)
        << "counter " << static_cast<int>(c.counter) << " at " << c.value;
    EXPECT_EQ(s.games->unlocked, expected);
  }
}

TEST_F(AchievementTest, AGameEndReadsWhatThisGameStoredAndRequestsInTableOrder) {
  // The wallet starts 10 coins short of the 5000 row. Only with the 120 coins earned by this game
  // does it reach 5110, so the coin achievement shows that the check runs after the payout.
  Prefs::SetInt("COIN", 4990);
  Prefs::SetInt("IntAds", 2);
  FlowScene s;
  s.EndGame(12000);  // 120 coins: 5110 in the wallet; best score 12000
  // The expected order is ads, best score, coins. A score of 12000 lies between 10000 and 99999,
  // which selects the first best-score row.
  EXPECT_EQ(game::LeaderboardController::achievementRequests,
            (std::vector<std::string>{G::Achievement(G::achievement_newbie), G::Achievement(G::achievement_bestscore_1),
                                      G::Achievement(G::achievement_coin_1)}));
  EXPECT_EQ(G::Achievement(G::achievement_coin_1), "wobblix.achievement.coin_1");  // the configured identifier
}

TEST_F(AchievementTest, SignedOutNothingIsRequested) {
  // Coins and score lie beyond the highest thresholds tested above, so empty lists can only come
  // from being signed out.
  Prefs::SetInt("COIN", 300000);
  Prefs::SetInt("IntAds", 3);
  FlowScene s(/*signInSucceeds=*/false);
  ASSERT_EQ(game::LeaderboardController::checkSignIn, 0);
  s.EndGame(2000000);
  EXPECT_TRUE(game::LeaderboardController::achievementRequests.empty());
  EXPECT_TRUE(s.games->unlocked.empty());
}
