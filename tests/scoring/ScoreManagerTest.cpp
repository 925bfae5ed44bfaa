// The score board: damage points during the game, then the six result lines, the total, the
// coins and the best score of the loaded map, as the player reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"
#include "scoring/NumberText.h"
#include "ScoreBoardScene.h"

using namespace engine;
using scoring_test::ScoreBoardScene;

namespace {

// Each test builds a ScoreBoardScene, adds damage with SetScore, ends the game with SetScoreALL,
// and then compares the score fields, the widget texts and the saved prefs. The fixture starts
// every test with an empty in-memory prefs store, an empty wallet in the static CoinManager::coin,
// and a sink that copies log lines into log. A stored best score or coin balance has to be set
// before the scene is built, because the board already shows it once the constructor returns.
struct ScoreManagerTest : ::testing::Test {
  void SetUp() override {
    Prefs::OpenInMemory();
    game::CoinManager::coin = 0;
    Debug::SetSink([this](std::string_view line) { log.emplace_back(line); });
  }
  // The sink captured this, so it has to go before the fixture is destroyed; a later log line
  // would otherwise write into a dead vector.
  void TearDown() override { Debug::SetSink(nullptr); }
  std::vector<std::string> Shown(ScoreBoardScene& s) {
    std::vector<std::string> out;
    for (Text* t : s.lines) out.push_back(t->text());
    return out;
  }
  std::vector<std::string> log;
};

}  // namespace

TEST_F(ScoreManagerTest, StartShowsTheBestScoreOfTheLoadedMap) {
  Prefs::SetInt("3BESTSCORE", 4200);
  ScoreBoardScene s(3);
  EXPECT_EQ(game::ScoreManager::Instance.get(), s.score);
  EXPECT_EQ(s.score->bestScore, 4200);
  EXPECT_EQ(s.txtBest->text(), "Best:4200");
  EXPECT_EQ(s.score->texts, std::vector<std::string>(6));
  EXPECT_EQ(s.score->SCORES.size(), 6u);
  // The six SCORES slots exist from the start; after this call they point at members of the score
  // object itself, coins first and vehicle breaking last.
  s.score->MergeScores();
  EXPECT_EQ(s.score->SCORES[0], &s.score->CoinEarned);
  EXPECT_EQ(s.score->SCORES[5], &s.score->VehicleBreakingScore);
}

TEST_F(ScoreManagerTest, DamageRunsUpDuringTheGame) {
  ScoreBoardScene s;
  s.score->SetScore(120);
  s.score->SetScore(35);
  EXPECT_EQ(s.score->curScore, 155);
  EXPECT_EQ(s.txtScore->text(), "155");
  EXPECT_TRUE(s.score->checkScore());
  // 155 plus the largest int would overflow, so the sum has to stop there rather than turn
  // negative.
  s.score->SetScore(std::numeric_limits<int>::max());  // a monstrous hit saturates
  EXPECT_EQ(s.score->curScore, std::numeric_limits<int>::max());
}

TEST_F(ScoreManagerTest, AFinishedGameFillsTheSixLinesCreditsCoinsAndStoresTheBest) {
  Prefs::SetInt("COIN", 40);
  ScoreBoardScene s(1);
  EXPECT_EQ(s.txtCoin->text(), "40");
  s.score->SetScore(1000);
  // 3.26 s gives 326, 12 times 50 gives 600 and 2 flips at 200 give 400; with 1000 damage the
  // total is 2326. That pays 23 coins, which are not part of the total, and the wallet goes from
  // 40 to 63.
  s.score->SetScoreALL(3.26f, 12, 2, 0);

  EXPECT_EQ(Shown(s), (std::vector<std::string>{"23", "1000", "326 (3.26 SECONDS)", "600 (12 TIMES)",
                                                "400 (2 FLIPS)", "0 (0 TIMES)"}));
  EXPECT_EQ(s.score->totalScore, 2326);
  EXPECT_EQ(s.score->coinEarned, 23);
  EXPECT_EQ(s.txtScore->text(), "2326");
  EXPECT_EQ(s.txtBest->text(), "Best:2326");
  EXPECT_EQ(game::CoinManager::coin, 63);
  EXPECT_EQ(s.txtCoin->text(), "63");
  // Both the wallet and the best score are on disk when the call returns.
  EXPECT_FALSE(Prefs::Store().hasUnsavedChanges());
  EXPECT_EQ(Prefs::GetInt("COIN"), 63);
  EXPECT_EQ(Prefs::GetInt("1BESTSCORE"), 2326);
  ASSERT_FALSE(log.empty());
  // The logged total is the one held before this game is added up, hence 0 and not 2326.
  EXPECT_NE(std::find(log.begin(), log.end(), "Total Score: 0"), log.end());
}

TEST_F(ScoreManagerTest, AirTimeIsRoundedToHundredthsWithHalvesToEven) {
  ScoreBoardScene s;
  s.score->SetScore(1);
  // 2.125 is exact in binary, so this is a true tie: 212.5 hundredths go to the even 212, and the
  // points follow the rounded time.
  s.score->SetScoreALL(2.125f, 0, 0, 0);
  EXPECT_EQ(s.lines[2]->text(), "212 (2.12 SECONDS)");
  EXPECT_EQ(s.score->AirTimeScore.times, 2.12f);
}

TEST_F(ScoreManagerTest, CoinsAreTheTotalInWholeHundreds) {
  struct Case { int total; int coins; };
  for (Case c : {Case{99, 0}, {100, 1}, {199, 1}, {12345, 123}}) {
    Prefs::OpenInMemory();
    game::CoinManager::coin = 0;
    ScoreBoardScene s;
    // With the other figures at zero the damage alone is the total, so 199 must give 1 coin and
    // not 2.
    s.score->SetScore(c.total);
    s.score->SetScoreALL(0, 0, 0, 0);
    EXPECT_EQ(s.score->coinEarned, c.coins) << c.total;
    EXPECT_EQ(s.lines[0]->text(), std::to_string(c.coins)) << c.total;
    EXPECT_EQ(Prefs::GetInt("COIN"), c.coins) << c.total;
    EXPECT_FALSE(Prefs::Store().hasUnsavedChanges()) << c.total;
  }
}

TEST_F(ScoreManagerTest, OnlyAHigherTotalReplacesTheBestScore) {
  Prefs::SetInt("0BESTSCORE", 500);
  Prefs::Save();
  ScoreBoardScene s;
  s.score->SetScore(500);
  s.score->SetScoreALL(0, 0, 0, 0);
  EXPECT_EQ(s.txtBest->text(), "Best:500");
  EXPECT_EQ(Prefs::GetInt("0BESTSCORE"), 500);

  // SetScore adds to the running damage; without this reset the second game would total 1001
  // instead of 501.
  s.score->_resetScore();
  s.score->SetScore(501);
  s.score->SetScoreALL(0, 0, 0, 0);
  EXPECT_EQ(s.txtBest->text(), "Best:501");
  EXPECT_EQ(Prefs::GetInt("0BESTSCORE"), 501);
  EXPECT_FALSE(Prefs::Store().hasUnsavedChanges());
}

TEST_F(ScoreManagerTest, AResetClearsTheFiguresButTheLinesWaitForTheNextGame) {
  ScoreBoardScene s;
  s.score->SetScore(300);
  s.score->SetScoreALL(1.5f, 2, 1, 3);
  std::vector<std::string> first = Shown(s);
  s.score->_resetScore();
  EXPECT_EQ(s.score->curScore, 0);
  EXPECT_EQ(s.score->totalScore, 0);
  EXPECT_EQ(s.score->coinEarned, 0);
  EXPECT_EQ(s.txtScore->text(), "0");
  EXPECT_EQ(s.score->texts, first);
  EXPECT_FALSE(s.score->checkScore());

  // Emptied so that front() is the first line of the second game, which shows that the reset
  // total, not the first game's, is logged.
  log.clear();
  s.score->SetScore(50);
  s.score->SetScoreALL(0, 0, 0, 0);
  EXPECT_EQ(log.front(), "Total Score: 0");
  EXPECT_EQ(s.lines[5]->text(), "0 (0 TIMES)");
  EXPECT_EQ(s.lines[1]->text(), "50");
}
