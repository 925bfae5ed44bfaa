/*
 * Reads ownership from the preference store, sells the map for coins and starts the game scene
 * with it. _Start has to run first, since it loads unlocked, and that flag decides which of the
 * two clicks does anything: buying works while it is false, choosing while it is true. A purchase
 * updates the store, the coin balance and the map counter in one go.
 */
#include "menu/ButtonChooseMap.h"

#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "menu/DataManager.h"
#include "menu/FadeScript.h"
#include "menu/MapAchievements.h"
#include "menu/SoundMusicManager.h"
#include "menu/StartManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SaturatingInt.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "scoring/NumberText.h"

namespace game {

ButtonChooseMap::ButtonChooseMap() {
  RegisterOperation("clickUnlock", [this] { clickUnlock(); });
  RegisterOperation("clickChooseMap", [this] { clickChooseMap(); });
}

void ButtonChooseMap::_Start() {
  // A map that costs nothing is the player's from the start: a new player can play at once.
  unlocked = price <= 0 || engine::Prefs::GetInt(ownershipKey()) != 0;
  if (panelBlock) panelBlock->SetActive(!unlocked);
  if (txtName) txtName->setText(key);
  if (txtPrice) txtPrice->setText(NumberText::Integer(price));
}

void ButtonChooseMap::SetImageMap(engine::SpriteRef sprite) {
  if (imgMap) imgMap->sprite = std::move(sprite);
}

void ButtonChooseMap::clickUnlock() {
  if (unlocked) return;
  // A balance equal to the price is enough: 300 coins buy a 300-coin map and leave 0.
  if (CoinManager::coin < price) {
    engine::Debug::Log("Not Enough Coins");
    return;
  }
  engine::Prefs::SetInt(ownershipKey(), 1);
  CoinManager::coin = engine::SaturatingAdd(CoinManager::coin, -static_cast<long long>(price));
  CoinManager::UpCoin();
  unlocked = true;
  if (panelBlock) panelBlock->SetActive(false);
  if (DataManager::Instance) {
    DataManager::Instance->AddMaps(1);
    // Read after AddMaps, so the count passed on includes this purchase.
    MapAchievements::OnMapBought(DataManager::Instance->Maps());
  }
  if (auto* sound = engine::FindObjectOfType<SoundMusicManager>()) sound->Unlockmap();
  engine::Debug::Log("Unlock Map!");
}

void ButtonChooseMap::clickChooseMap() {
  if (!unlocked) return;
  if (StartManager::Instance && StartManager::Instance->fadeScipt) StartManager::Instance->fadeScipt->showFade();
  // Set before the load is started, so the index is in place when the new scene begins.
  BadLogic::nameMap = indexMap;
  StartCoroutine(delayLoadScene());
  engine::Debug::Log("Click ChooseMap");
}

engine::Coroutine ButtonChooseMap::delayLoadScene() {
  co_await engine::WaitForSecondsRealtime(kLoadDelay);
  engine::SceneManager::LoadScene("Main");
}

}  // namespace game
