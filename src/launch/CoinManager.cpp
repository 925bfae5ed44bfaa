#include "launch/CoinManager.h"

#include "platform/prefs/PlayerPrefs.h"

namespace game {

int CoinManager::coin = 0;

void CoinManager::GetCoin() { coin = engine::PlayerPrefs::GetInt("COIN", 0); }

void CoinManager::UpCoin() {
  engine::PlayerPrefs::SetInt("COIN", coin);
  engine::PlayerPrefs::Save();  // the balance is never left waiting for a later flush
}

bool CoinManager::CheckBuy(int price) { return price <= coin; }

}  // namespace game
