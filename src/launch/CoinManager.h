#pragma once
// The player's coin balance, kept in memory and mirrored to the preference store under "COIN".
// There is no add or spend: callers change coin, then call UpCoin, which writes it to disk.
namespace game {

class CoinManager {
 public:
  static int coin;

  static void GetCoin();
  static void UpCoin();
  static bool CheckBuy(int price);
};

}  // namespace game
