// Three autoplay games in a row on a fresh store file, one of them doubled for a watched rewarded
// advertisement: after each game, a second store opened on the same file (while the game's own
// store is still open, as before the process exits) holds the coins, the counters and the best
// score that game left.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/AutoPlayer.h"
#include "content/GameApp.h"
#include "launch/BadLogic.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "scoring/ScoreManager.h"

namespace {

namespace fs = std::filesystem;

struct StoreFile {
  // A name of this process's own: test runs of other build trees may be going at the same time.
  std::string path =
      (fs::path(testing::TempDir()) / ("wobblix-store-across-games-" + std::to_string(::getpid()) + ".db")).string();
  StoreFile() { Remove(); }
  ~StoreFile() {
    engine::Prefs::OpenInMemory();  // lets go of the file before it is removed
    Remove();
  }
  void Remove() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lock"}) fs::remove(path + suffix);
  }
};

TEST(StoreAcrossGames, EachGameLeavesItsCoinsCountersAndBestScoreInTheFile) {
  // Map 1 crouching on this seed draws a mission that the second game completes.
  constexpr int kMap = 1, kPose = 1, kDoubledGame = 1;
  constexpr uint64_t kSeed = 15;
  StoreFile file;
  engine::Debug::SetQuiet(true);
  engine::Prefs::Open(file.path);
  engine::Random::InitState(kSeed);
  game::AppConfig config;  // as wobblix --headless --autoplay --double-coins sets it up
  config.drawing = false;
  config.localAds = true;
  auto eng = game::GameApp::CreateEngine(config);
  ASSERT_TRUE(eng);
  game::GameApp::OpenMain(*eng, kMap);
  game::AutoPlayer player(*eng, kPose, 1.0f, kSeed);

  int coins = 0, doubled = 0, missions = 0, best = 0;
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE("game " + std::to_string(g + 1));
    player.doubleCoins = g == kDoubledGame;
    game::AutoplayResult r;
    ASSERT_TRUE(player.PlayGame(r));
    ASSERT_TRUE(r.scored);
    ASSERT_EQ(r.doubled, g == kDoubledGame);
    ASSERT_GT(r.coinsEarned, 0);
    coins += r.coinsEarned * (r.doubled ? 2 : 1) + (r.mission.completed ? r.mission.reward : 0);
    doubled += r.doubled ? 1 : 0;
    missions += r.mission.completed ? 1 : 0;
    best = std::max(best, r.total);
    EXPECT_EQ(r.coinBalance, coins);
    EXPECT_EQ(r.bestScore, best);

    auto reader = engine::PreferenceStore::Open(file.path);
    ASSERT_TRUE(reader->persistent());
    EXPECT_EQ(reader->GetInt("COIN", -1), coins);
    EXPECT_EQ(reader->GetInt("x2Coin", 0), doubled);
    EXPECT_EQ(reader->GetInt("IntAds", -1), g + 1);  // Again was pressed once after each game
    EXPECT_EQ(reader->GetInt("Mis", 0), missions);
    EXPECT_EQ(reader->GetInt(game::ScoreManager::BestScoreKey(kMap), -1), best);
  }
  EXPECT_EQ(missions, 1) << "the fixture should complete one mission";
  eng.reset();
}

}  // namespace
