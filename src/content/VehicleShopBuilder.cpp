/*
 * Builds the shop's widgets in code and hands the references to the HUD and to the
 * VehicleSelectManager. One list of records, going on foot first and then the catalogue, decides
 * both the order of the grid's entries and the data the manager receives. BuildEntry makes only
 * empty frames sized for their pictures; the texts and the avatar's sprite are left blank there.
 * The panel's root carries the animator and ends up inactive, while the manager sits beside it on
 * the canvas.
 */
#include "content/VehicleShopBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentArt.h"
#include "content/FlowWidgets.h"
#include "content/HomeArt.h"
#include "content/ShowHideController.h"
#include "content/VehicleBuilder.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scoring/GUIManager.h"
#include "vehicles/FixAnimShopVehicle.h"
#include "vehicles/ItemVehicleScript.h"
#include "vehicles/VehicleSelectManager.h"

namespace game {

namespace {
using engine::AnimProperty;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;


using flowui::Stretched;
using flowui::Widget;

// Labels take no raycasts, so a tap on a text reaches the control it lies on.
engine::Text* Label(GameObject* go, const std::string& text, float size, Color color = Color::White(),
                    float outline = 3) {
  auto* t = go->AddComponent<engine::Text>(text, size);
  t->alignment = engine::TextAlign::MiddleCenter;
  t->color = color;
  t->outlineWidth = outline;
  t->raycastTarget = false;
  return t;
}

// Built on the first call and shared by later panels. The track names "Card" and "Dim" must match
// the children that Build puts under the animator's object.
std::shared_ptr<const engine::AnimatorController> PanelController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto show = std::make_shared<engine::AnimationClip>("vehicle panel show");
    show->AddTrack("Card", AnimProperty::LocalScale).Key(0, Vec2{0.3f, 0.3f}).Key(0.28f, Vec2{1, 1}, Ease::OutBack);
    show->AddTrack("Dim", AnimProperty::Alpha).Key(0, 0.0f).Key(0.2f, 0.55f);
    // The event sits at the end of the longer track: the dim is done at 0.2, the card only at
    // 0.28. If the card's key moves, this time must move with it, or the show is cut short or held
    // open.
    show->AddEvent(0.28f, "disableAnim");
    auto hide = std::make_shared<engine::AnimationClip>("vehicle panel hide");
    hide->AddTrack("Card", AnimProperty::LocalScale).Key(0, Vec2{1, 1}).Key(0.2f, Vec2{0.2f, 0.2f}, Ease::InBack);
    hide->AddTrack("Dim", AnimProperty::Alpha).Key(0, 0.55f).Key(0.2f, 0.0f);
    hide->AddEvent(0.2f, "disableAnim");
    return ShowHideController("vehicle panel", show, hide);
  }();
  return controller;
}

engine::SpriteRef Tile(Color c) {
  // The slice border of 0.3 is wider than the corner radius of 0.25, so the rounded corners lie
  // wholly outside the stretched middle.
  return engine::Sprite::Create(engine::SpriteRecipe::Box({3.3f, 2.3f}, c, 0.25f).Sliced(0.3f).Named("shop tile"));
}

// Fits a picture into a box, keeping its proportions.
Vec2 Fit(const engine::SpriteRef& sprite, Vec2 box) {
  // A missing or empty picture gets the whole box, which also avoids dividing by zero. Otherwise
  // the tighter side decides: a 3 by 1.5 sprite in a 290 by 140 box has scales 96.7 and 93.3,
  // takes 93.3 and becomes 280 by 140.
  if (!sprite || sprite->size().x <= 0 || sprite->size().y <= 0) return box;
  const float scale = std::min(box.x / sprite->size().x, box.y / sprite->size().y);
  return sprite->size() * scale;
}

// The picture serves only to size the avatar; the sprite itself is not set here. The order of
// creation matters, as later siblings lie over earlier ones: pick control, avatar, buy cover,
// name.
void BuildEntry(GameObject* grid, int i, Vec2 at, Vec2 size, const engine::SpriteRef& picture) {
  GameObject* go = Widget("Item " + std::to_string(i), grid, {0.5f, 0.5f}, at, size);
  auto* item = go->AddComponent<ItemVehicleScript>();
  GameObject* pick = Stretched("btnSelect", go);
  pick->AddComponent<engine::Image>(Tile(Color::Hex(0xF4F1E8)));
  item->btnSelect = pick->AddComponent<engine::Button>();
  GameObject* avatar = Widget("avatar", go, {0.5f, 0.5f}, {0, 18}, Fit(picture, {size.x - 50, size.y - 90}));
  item->imgAvatar = avatar->AddComponent<engine::Image>();
  item->imgAvatar->raycastTarget = false;
  // Locked: the buy control lies over the whole entry, so the pick control cannot be reached.
  GameObject* buy = Stretched("btnUnlock", go);
  buy->AddComponent<engine::Image>(Tile(Color(0.08f, 0.09f, 0.12f, 0.72f)));
  item->btnUnlock = buy->AddComponent<engine::Button>();
  // The same closed padlock as the map list's locked maps.
  Widget("lock", buy, {0.5f, 0.5f}, {0, 40}, {84, 84})->AddComponent<engine::Image>(homeart::IconLock())->raycastTarget =
      false;
  Widget("coin", buy, {0.5f, 0}, {-70, 62}, {52, 52})->AddComponent<engine::Image>(art::IconCoin())->raycastTarget =
      false;
  item->txtPrice = Label(Widget("txtPrice", buy, {0.5f, 0}, {30, 62}, {160, 56}), "", 44, Color::Hex(0xFFE27A));
  // The name stays readable over a locked entry.
  item->txtName = Label(Widget("txtName", go, {0.5f, 0}, {0, 8}, {size.x - 20, 48}), "", 34, Color::White(), 3);
}
}  // namespace

VehicleShop VehicleShopBuilder::Build(GameObject& canvas, GameObject& buttonParent, GUIManager& hud) {
  VehicleShop shop;
  const VehicleCatalogueDef& data = VehicleCatalogueDef::Data();

  // The HUD button, left under the coins, with its badge.
  GameObject* button = Widget("btnVehicle", &buttonParent, {0, 1}, {40, -170}, {170, 150});
  button->AddComponent<engine::Image>(art::ButtonFace(Color::Hex(0x2B8FD6)));
  // The handler is given by name, so renaming the HUD's method means changing this string too.
  button->AddComponent<engine::Button>()->onClick.AddOperation(&hud, "OnClick_Vehicle");
  // The first catalogue vehicle gives the button its icon, so the catalogue must not be empty.
  const engine::SpriteRef cart = VehicleBuilder::Picture(data.vehicles.front());
  Widget("icon", button, {0.5f, 0.5f}, {0, 6}, Fit(cart, {130, 100}))
      ->AddComponent<engine::Image>(cart)
      ->raycastTarget = false;
  shop.button = button;
  GameObject* badge = Widget("statusVehicle", button, {1, 1}, {18, 18}, {64, 64});
  badge->AddComponent<engine::Image>(art::RoundButton(Color::Hex(0xE8402F)))->raycastTarget = false;
  hud.textStatus = Label(Stretched("textStatus", badge), "0", 38);
  hud.statusVehicle = badge;
  // The badge starts hidden, its text and object already handed to the HUD.
  badge->SetActive(false);
  shop.badge = badge;

  // The panel: a dimmed screen and a card with a grid of entries.
  GameObject* root = Stretched("PanelVehicleSelect", &canvas);
  GameObject* dim = Stretched("Dim", root);
  dim->AddComponent<engine::Image>(nullptr, Color(0, 0, 0, 0.55f));
  // The dim covers the whole screen behind the card, so a tap beside the card closes the panel.
  dim->AddComponent<engine::Button>()->onClick.AddOperation(&hud, "HideSelectVehicle");
  GameObject* card = Widget("Card", root, {0.5f, 0.5f}, {0, -10}, {1560, 900});
  card->AddComponent<engine::Image>(art::Panel());
  card->AddComponent<engine::Button>();  // taps on the card stay on the card
  Label(Widget("title", card, {0.5f, 1}, {0, -20}, {800, 90}), "VEHICLES", 70, Color::Hex(0xFFD21F), 5);
  GameObject* close = Widget("btnClose", card, {1, 1}, {-20, -20}, {100, 100});
  close->AddComponent<engine::Image>(art::RoundButton(Color::Hex(0xE8402F)));
  close->AddComponent<engine::Button>()->onClick.AddOperation(&hud, "HideSelectVehicle");
  Label(Stretched("x", close), "X", 60);

  GameObject* grid = Widget("content", card, {0.5f, 0.5f}, {0, -40}, {1480, 740});
  const Vec2 size{340, 230};
  const int columns = 4;
  // The first record is going on foot: no sprite, no name, price 0. Vehicle n of the catalogue is
  // therefore entry n + 1 in the grid.
  std::vector<ITEM_VEHICLE> records{{nullptr, "", 0}};
  for (const VehicleDef& v : data.vehicles) records.push_back({VehicleBuilder::Picture(v), v.name, v.price});
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    const int col = i % columns, row = i / columns;
    // Steps of 365 and 250 leave gaps of 25 and 20 between entries. Entry 5 is column 1, row 1 and
    // lands at (-182.5, 0). The offsets 1.5 and 1.0 centre four columns and three rows, which
    // twelve entries fill; a thirteenth would start a row at y = -500, outside the 740 high grid.
    BuildEntry(grid, i, {(static_cast<float>(col) - 1.5f) * 365.0f, (1.0f - static_cast<float>(row)) * 250.0f}, size,
               records[static_cast<size_t>(i)].sprite);
  }

  auto* anim = root->AddComponent<engine::Animator>();
  anim->SetController(PanelController());
  root->AddComponent<FixAnimShopVehicle>();
  // The manager stays active while the panel is hidden, so the entries are filled (and the badge
  // counted) from the start.
  auto* manager = GameObject::Create("VehicleSelectManager", &canvas)->AddComponent<VehicleSelectManager>();
  // This is the card, not the root. The root is reached through anim, whose object it is.
  manager->panelVehicleSelect = card;
  manager->content = grid;
  manager->anim = anim;
  // Same order as the grid's children, so a record and its entry share an index.
  manager->_Vehicle = records;
  root->GetComponent<FixAnimShopVehicle>()->vehicles = manager;
  // Connected only once the panel, grid, animator and records are set.
  manager->ConnectTo(hud);
  root->SetActive(false);
  shop.panel = manager;
  return shop;
}

}  // namespace game
