/*
 * Drives the vehicle shop by simulated taps while the engine runs frames, so a choice goes through
 * the same buttons and animations as a player's. The lookup and the price check come first and run
 * no frame; after them each tap is followed by a wait or a look at the shop's state before the
 * next one. A failed step writes its reason into why and returns false at once.
 */
#include "content/VehiclePicker.h"

#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetPointer.h"
#include "vehicles/ItemVehicleScript.h"
#include "vehicles/VehicleSelectManager.h"
#include "vehicles/VehiclesManager.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

namespace {
std::string Names() {
  std::string s = "\"NONE\"";
  for (std::string_view n : VehiclesManager::kNames) s += ", \"" + std::string(n) + "\"";
  return s;
}

bool Tap(engine::Engine& e, engine::GameObject* widget) { return widget && engine::TapWidget(e, *widget); }
}  // namespace

bool VehiclePicker::Pick(engine::Engine& e, const std::string& name, std::string& why) {
  engine::GameObject* hud = engine::GameObject::Find("HUD");
  engine::GameObject* button = hud ? hud->FindInDescendants("btnVehicle") : nullptr;
  engine::GameObject* select = hud ? hud->FindInDescendants("VehicleSelectManager") : nullptr;
  VehicleSelectManager* shop = select ? select->GetComponent<VehicleSelectManager>() : nullptr;
  if (!button || !shop) {
    why = "this scene has no vehicle shop";
    return false;
  }
  ItemVehicleScript* entry = nullptr;
  // The list is walked to its end, so the last match wins. "NONE" also finds the entry by its
  // notVehicle flag, whatever its keyName is.
  for (const auto& item : shop->itemVehicles)
    if (item && (item->keyName == name || (item->notVehicle && name == "NONE"))) entry = item.get();
  if (!entry) {
    why = "there is no vehicle \"" + name + "\" (the vehicles are " + Names() + ")";
    return false;
  }
  if (!entry->unlocked && !CoinManager::CheckBuy(entry->price)) {
    why = "the " + name + " costs " + std::to_string(entry->price) + " coins and the wallet holds " +
          std::to_string(CoinManager::coin);
    return false;
  }

  // The screen is seen once before anything is tapped; then open the panel and let its show
  // animation finish, as a player waits for it.
  e.RunFrame();
  e.RunUntil([&] { return button->activeInHierarchy(); }, 600);
  // The wait runs only after a successful tap. An active panel is not enough: the animator must be
  // off too, which marks the end of the show clip.
  if (!Tap(e, button) ||
      !e.RunUntil([&] { return shop->panelVehicleSelect->activeInHierarchy() && !shop->anim->enabled(); }, 600)) {
    why = "the vehicle panel did not open";
    return false;
  }
  if (!entry->unlocked && !Tap(e, &entry->btnUnlock->gameObject())) {
    why = "could not press the buy button of the " + name;
    return false;
  }
  // The tap's result does not tell whether the entry was bought, so the flag is read again.
  if (!entry->unlocked) {
    why = "the purchase of the " + name + " did not go through";
    return false;
  }
  if (!Tap(e, &entry->btnSelect->gameObject())) {
    why = "could not pick the " + name;
    return false;
  }
  PlayerControlManager* control = PlayerControlManager::Instance.get();
  const bool riding = !entry->notVehicle;
  // On foot, vehiclesMovement is not asked for.
  const bool ready = e.RunUntil(
      [&] {
        return control && control->isVehicles == riding && (!riding || control->vehiclesMovement) &&
               !shop->anim->gameObject().activeInHierarchy();
      },
      600);
  if (!ready) why = "the " + name + " never stood ready";
  return ready;
}

}  // namespace game
