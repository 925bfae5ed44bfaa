/*
 * Runs one entry of the vehicle shop, from its display to buying and choosing it. SetInfo copies
 * the catalogue entry and _Start builds the widgets from it, reading the saved unlock to decide
 * whether the price and unlock button appear. The buttons reach ClickUnlock and SelectVehicle
 * through the names registered in the constructor, so those strings must match the ones given to
 * AddOperation.
 */
#include "vehicles/ItemVehicleScript.h"

#include <string>

#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "menu/DataManager.h"
#include "platform/core/SaturatingInt.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scoring/GUIManager.h"
#include "vehicles/VehiclesManager.h"

namespace game {

ItemVehicleScript::ItemVehicleScript() {
  RegisterOperation("ClickUnlock", [this] { ClickUnlock(); });
  RegisterOperation("SelectVehicle", [this] { SelectVehicle(); });
}

void ItemVehicleScript::SetInfo(const ITEM_VEHICLE& TEMP) {
  spAvatar = TEMP.sprite;
  keyName = TEMP.name;
  price = TEMP.price;
  _Start();
}

void ItemVehicleScript::_Start() {
  // An empty name means going on foot, which needs no unlock and has no saved key.
  if (keyName.empty()) {
    if (txtName) txtName->setText("NONE");
    unlocked = true;
    notVehicle = true;
  } else {
    unlocked = engine::Prefs::GetInt(UnlockKey(keyName), 0) != 0;
    if (txtName) txtName->setText(keyName);
    notVehicle = false;
  }
  if (imgAvatar) {
    if (spAvatar)
      imgAvatar->sprite = spAvatar;
    else
      imgAvatar->setEnabled(false);
  }
  if (btnUnlock) {
    // SetInfo can run again on the same entry; without clearing, one press could call ClickUnlock
    // twice and take the price twice.
    btnUnlock->onClick.RemoveAllListeners();
    if (!unlocked) {
      if (txtPrice) txtPrice->setText(std::to_string(price));
      btnUnlock->gameObject().SetActive(true);
      btnUnlock->onClick.AddOperation(this, "ClickUnlock");
    } else {
      btnUnlock->gameObject().SetActive(false);
    }
  }
  if (btnSelect) {
    btnSelect->onClick.RemoveAllListeners();
    btnSelect->onClick.AddOperation(this, "SelectVehicle");
  }
}

void ItemVehicleScript::ClickUnlock() {
  if (!CoinManager::CheckBuy(price)) return;
  // The price is widened before it is negated, so the negation cannot overflow. With 500 coins and
  // a price of 200, 300 remain.
  CoinManager::coin = engine::SaturatingAdd(CoinManager::coin, -static_cast<long long>(price));
  engine::Prefs::SetInt(UnlockKey(keyName), 1);
  CoinManager::UpCoin();
  if (GUIManager::Instance) GUIManager::Instance->UpdateTextCoin();
  if (btnUnlock) btnUnlock->gameObject().SetActive(false);
  unlocked = true;
  if (DataManager::Instance) DataManager::Instance->AddVehicle(1);
}

void ItemVehicleScript::SelectVehicle() {
  // Going on foot is not a vehicle VehiclesManager could look up by name, so the player control is
  // switched and reset directly.
  if (notVehicle) {
    if (PlayerControlManager* control = PlayerControlManager::Instance.get()) {
      control->isVehicles = false;
      control->click_Reset();
    }
  } else if (VehiclesManager::Instance) {
    VehiclesManager::Instance->ChangeVehicle(keyName);
  }
  if (GUIManager::Instance) GUIManager::Instance->HideSelectVehicle();
}

// Gives 1 just for a locked vehicle the coins can pay for; an owned one and one too expensive both
// give 0.
int ItemVehicleScript::CheckStatus() const {
  if (unlocked) return 0;
  return CoinManager::CheckBuy(price) ? 1 : 0;
}

}  // namespace game
