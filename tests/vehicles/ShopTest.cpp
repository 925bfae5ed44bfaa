// The vehicle shop as the player uses it: entries filled from their records, buying with coins,
// picking a vehicle or going on foot, the panel's show and hide cycle and the HUD badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VehicleScene.h"
#include "launch/CoinManager.h"
#include "menu/DataManager.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "vehicles/FixAnimShopVehicle.h"
#include "vehicles/ItemVehicleScript.h"
#include "vehicles/VehicleSelectManager.h"

using namespace engine;
using game::ItemVehicleScript;

namespace {

// The game scene with the HUD badge, the saved counters, the launch controller, the catalogue
// (every index spawns the fixture cart) and the shop: on foot, the cart for 300, the roadster
// for 2500 without a picture.
struct ShopScene : vehicletest::VehicleScene {
  game::PlayerControlManager* control = nullptr;
  game::VehicleSelectManager* shop = nullptr;
  game::FixAnimShopVehicle* animEnd = nullptr;
  GameObject* badge = nullptr;
  Text* badgeText = nullptr;
  Text* coinText = nullptr;

  ShopScene() {
    // The fixture registers a single "Cart" template, so its name is repeated for each catalogue
    // index. Whatever index a pick chooses then finds something to spawn.
    spawner->_PlayerPref.assign(game::VehiclesManager::kVehicleCount, "Cart");
    spawner->posSpawn.assign(game::VehiclesManager::kVehicleCount, spawner->posSpawn[0]);
    auto* catalogue = spawner->gameObject().AddComponent<game::VehiclesManager>();
    catalogue->vehicles_ = spawner;
    control = GameObject::Create("Launch")->AddComponent<game::PlayerControlManager>();
    control->vehiclesManager = catalogue;
    GameObject::Create("Data")->AddComponent<game::DataManager>();

    badge = GameObject::Create("badge", &hud->gameObject());
    badgeText = badge->AddComponent<Text>();
    hud->statusVehicle = badge;
    hud->textStatus = badgeText;
    coinText = GameObject::Create("coins", &hud->gameObject())->AddComponent<Text>();
    hud->txtCoinmain = coinText;

    // The order of the entries matters: entry i shows record i of _Vehicle below, and the tests
    // reach both by that number.
    e.RegisterTemplate("Shop", [](GameObject& root) {
      GameObject* panel = GameObject::Create("panel", &root);
      GameObject* list = GameObject::Create("content", panel);
      for (int i = 0; i < 3; ++i) {
        GameObject* entry = GameObject::Create("entry " + std::to_string(i), list);
        auto* item = entry->AddComponent<ItemVehicleScript>();
        item->imgAvatar = GameObject::Create("avatar", entry)->AddComponent<Image>();
        item->txtName = GameObject::Create("name", entry)->AddComponent<Text>();
        item->btnSelect = GameObject::Create("pick", entry)->AddComponent<Button>();
        item->btnUnlock = GameObject::Create("buy", entry)->AddComponent<Button>();
        // The price hangs under the buy button, so hiding the button of a bought vehicle hides its
        // price as well.
        item->txtPrice = GameObject::Create("price", &item->btnUnlock->gameObject())->AddComponent<Text>();
      }
      auto* shop = root.AddComponent<game::VehicleSelectManager>();
      shop->panelVehicleSelect = panel;
      shop->content = list;
      shop->anim = panel->AddComponent<Animator>();
      panel->AddComponent<game::FixAnimShopVehicle>()->vehicles = shop;
      shop->_Vehicle = {{nullptr, "", 0},
                        {Sprite::White(), "SUPER CART", 300},
                        {nullptr, "ROADSTER", 2500}};
    });
    GameObject* root = Instantiate("Shop");
    // Instantiate returns only the root, so the two components the tests drive are looked up here
    // once. The panel must still be reachable below the root for animEnd to be found.
    shop = root->GetComponent<game::VehicleSelectManager>();
    animEnd = root->GetComponentInChildren<game::FixAnimShopVehicle>();
    // The HUD has to know the shop before a test uses OnClick_Vehicle or UpdateStatusVehicle,
    // which reach the shop through it.
    shop->ConnectTo(*hud);
    e.RunFrame();
  }
  ItemVehicleScript* entry(int i) const { return shop->itemVehicles[static_cast<size_t>(i)].get(); }
  // Calls the button's callback directly, without any pointer input, and so checks first that a
  // player could see the button. The ASSERT leaves only Press itself: a hidden button records a
  // failure and is not invoked, but the calling test runs on.
  static void Press(Button* b) {
    ASSERT_TRUE(b->gameObject().activeInHierarchy()) << "the control is not shown";
    b->onClick.Invoke();
  }
};

struct ShopTest : ::testing::Test {
  void SetUp() override {
    Prefs::OpenInMemory();
    // The coin counter is static and outlives a test, so it is reset along with the preferences;
    // otherwise a balance would leak into the next test.
    game::CoinManager::coin = 0;
  }
  // Sets the saved and the live count together, because buying is checked against both. It works
  // before the scene is built and also in the middle of a test.
  void Wallet(int coins) {
    Prefs::SetInt("COIN", coins);
    game::CoinManager::coin = coins;
  }
};

}  // namespace

TEST_F(ShopTest, EntriesShowNamePriceAndPictureAndAStoredTwoCountsAsBought) {
  // Written before the scene exists, so that the entry finds it when it is filled. A purchase
  // stores 1; the 2 here shows that another stored count also means bought.
  Prefs::SetInt("ROADSTERunlocked", 2);
  ShopScene s;
  ASSERT_EQ(s.shop->itemVehicles.size(), 3u);

  ItemVehicleScript* none = s.entry(0);
  EXPECT_EQ(none->txtName->text(), "NONE");
  EXPECT_TRUE(none->notVehicle);
  EXPECT_TRUE(none->unlocked);
  EXPECT_FALSE(none->btnUnlock->gameObject().activeSelf());

  ItemVehicleScript* cart = s.entry(1);
  EXPECT_EQ(cart->txtName->text(), "SUPER CART");
  EXPECT_FALSE(cart->unlocked);
  EXPECT_TRUE(cart->btnUnlock->gameObject().activeSelf());  // covering the pick control
  EXPECT_EQ(cart->txtPrice->text(), "300");
  EXPECT_TRUE(cart->imgAvatar->enabled());
  EXPECT_EQ(cart->imgAvatar->sprite, Sprite::White());

  ItemVehicleScript* roadster = s.entry(2);
  EXPECT_TRUE(roadster->unlocked);
  EXPECT_FALSE(roadster->btnUnlock->gameObject().activeSelf());
  EXPECT_EQ(roadster->txtPrice->text(), "");
  EXPECT_FALSE(roadster->imgAvatar->enabled());  // no picture, no image
}

TEST_F(ShopTest, BuyingNeedsTheWholePriceAndOwnsTheVehicleOnce) {
  // One coin short of the cart's price of 300, the tightest case that must be refused.
  Wallet(299);
  ShopScene s;
  ItemVehicleScript* cart = s.entry(1);
  ShopScene::Press(cart->btnUnlock.get());
  EXPECT_FALSE(cart->unlocked);
  EXPECT_EQ(game::CoinManager::coin, 299);
  // Looks for the key itself, not for a value of 0: a refused purchase must leave nothing behind
  // in the preferences.
  EXPECT_FALSE(Prefs::HasKey("SUPER CARTunlocked"));

  // The same entry is pressed again with exactly the price in the wallet. The refusal must have
  // left the buy button shown, or Press would fail here.
  Wallet(300);
  // Taken just before the purchase, so that the checks below measure a rise of one and do not
  // depend on the starting count.
  int owned = game::DataManager::Instance->Vehicle();
  ShopScene::Press(cart->btnUnlock.get());
  EXPECT_TRUE(cart->unlocked);
  EXPECT_EQ(game::CoinManager::coin, 0);
  // The default of -1 tells a saved balance of 0 apart from a balance that was never saved.
  EXPECT_EQ(Prefs::GetInt("COIN", -1), 0);
  EXPECT_EQ(Prefs::GetInt("SUPER CARTunlocked"), 1);
  EXPECT_EQ(s.coinText->text(), "0");
  EXPECT_FALSE(cart->btnUnlock->gameObject().activeSelf());  // no second purchase
  EXPECT_EQ(cart->CheckStatus(), 0);
  EXPECT_EQ(game::DataManager::Instance->Vehicle(), owned + 1);
  EXPECT_EQ(Prefs::GetInt("Vehicleown"), owned + 1);
  EXPECT_FALSE(s.control->isVehicles);  // buying does not pick
}

TEST_F(ShopTest, TheBadgeCountsLockedVehiclesTheWalletCanPayAndNeverGoingOnFoot) {
  Wallet(2500);
  ShopScene s;
  EXPECT_EQ(s.entry(0)->CheckStatus(), 0);
  // Each locked vehicle is compared with the whole wallet, not with what the others would leave:
  // 2500 pays 300 and, exactly, 2500, so both count although together they cost 2800.
  EXPECT_EQ(s.shop->CheckStatus(), 2);
  s.hud->UpdateStatusVehicle();
  EXPECT_TRUE(s.badge->activeSelf());
  EXPECT_EQ(s.badgeText->text(), "2");

  ShopScene::Press(s.entry(1)->btnUnlock.get());  // 2200 left: the roadster is out of reach
  // The cart no longer counts because it is bought, and 2200 is below the roadster's 2500, so
  // nothing is left and the badge goes away.
  EXPECT_EQ(s.shop->CheckStatus(), 0);
  s.hud->UpdateStatusVehicle();
  EXPECT_FALSE(s.badge->activeSelf());
}

TEST_F(ShopTest, PickingRidesTheVehicleOrGoesOnFootAndClosesThePanel) {
  ShopScene s;
  s.hud->OnClick_Vehicle();
  EXPECT_TRUE(s.shop->panelVehicleSelect->activeSelf());

  ShopScene::Press(s.entry(2)->btnSelect.get());  // the pick does not look at the lock
  EXPECT_TRUE(s.control->isVehicles);
  // This is the index in the catalogue, not the entry's place in the shop, which is 2.
  EXPECT_EQ(game::VehiclesManager::Instance->indexVehicles, 9);
  // The reference does not keep the vehicle alive; it turns false once the vehicle is destroyed,
  // which is checked after the next pick.
  Ref<game::VehiclesMovement> ridden = s.control->vehiclesMovement;
  EXPECT_TRUE(ridden);
  EXPECT_TRUE(s.shop->hide);  // the hide animation runs

  // The panel is still active here, since only the end of the hide animation switches it off. That
  // is why a second pick gets past the check in Press.
  ShopScene::Press(s.entry(0)->btnSelect.get());
  // Gives the removal a frame to take effect before the reference is tested.
  s.e.RunFrame();
  EXPECT_FALSE(s.control->isVehicles);
  EXPECT_FALSE(ridden);  // the vehicle and its rider are gone
  EXPECT_EQ(game::VehiclesManager::Instance->indexVehicles, 9);  // going on foot keeps the choice
}

TEST_F(ShopTest, ShowAndHideAnimationsEndInDisableAnim) {
  ShopScene s;
  Animator* anim = s.shop->anim.get();
  // Starts from a hidden panel, so that the later check proves ShowVehicleSelect switched it on.
  s.shop->panelVehicleSelect->SetActive(false);
  s.shop->ShowVehicleSelect();
  EXPECT_TRUE(anim->enabled());
  EXPECT_TRUE(s.shop->panelVehicleSelect->activeSelf());
  // One operation ends both animations, and the hide flag decides the outcome. It is false here,
  // so only the animator stops and the panel stays; after HideVehicleSelect it is true, so the
  // panel goes too and the flag is cleared.
  s.animEnd->disableAnim();  // end of the show animation
  EXPECT_FALSE(anim->enabled());
  EXPECT_TRUE(anim->gameObject().activeSelf());

  s.shop->HideVehicleSelect();
  EXPECT_TRUE(anim->enabled());
  EXPECT_TRUE(s.shop->hide);
  // Called by name this time, so the operation must also be reachable under exactly this spelling.
  s.animEnd->CallOperation("disableAnim");  // end of the hide animation
  EXPECT_FALSE(anim->enabled());
  EXPECT_FALSE(anim->gameObject().activeSelf());
  EXPECT_FALSE(s.shop->hide);
}
