/*
 * Checks the affordability comparison and that a saved balance reaches the disk. Both tests share
 * the static CoinManager::coin, so each sets or loads it before reading it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "launch/CoinManager.h"
#include "platform/prefs/Prefs.h"

namespace {

using game::CoinManager;

TEST(CoinManager, AnExactBalanceIsEnough) {
  CoinManager::coin = 250;
  EXPECT_TRUE(CoinManager::CheckBuy(250));
  EXPECT_FALSE(CoinManager::CheckBuy(251));
  EXPECT_TRUE(CoinManager::CheckBuy(0));
  EXPECT_EQ(CoinManager::coin, 250);
}

TEST(CoinManager, EveryChangeIsOnDiskWhenUpCoinReturns) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() /
                 ("wobblix-coins-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  const std::string file = (dir / "prefs.db").string();
  engine::Prefs::Open(file);
  CoinManager::GetCoin();
  EXPECT_EQ(CoinManager::coin, 0);  // no "COIN" yet

  CoinManager::coin += 120;
  CoinManager::UpCoin();
  {
    // Another reader of the same file sees it, without any further save from us.
    auto other = engine::PreferenceStore::Open(file);
    EXPECT_EQ(other->GetInt("COIN", -1), 120);
  }
  // Spoils the value in memory, so the 120 that comes back can only be the stored one.
  CoinManager::coin = 7;
  CoinManager::GetCoin();
  EXPECT_EQ(CoinManager::coin, 120);

  // Moves the preferences off the file before its folder is deleted.
  engine::Prefs::OpenInMemory();
  fs::remove_all(dir);
}

}  // namespace
