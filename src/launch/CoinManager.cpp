#include "launch/CoinManager.h"

#include "platform/prefs/Prefs.h"

namespace game {

int CoinManager::coin = 0;

void CoinManager::GetCoin() { coin = engine::Prefs::GetCount("COIN", 0); }

void CoinManager::UpCoin() {
  engine::Prefs::SetInt("COIN", coin);
  engine::Prefs::Save();  // the balance is never left waiting for a later flush
}

bool CoinManager::CheckBuy(int price) { return price <= coin; }

}  // namespace game
