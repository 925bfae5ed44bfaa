#include "content/MapSelectBuilder.h"

#include <memory>
#include <string>

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "content/HomeArt.h"
#include "content/MenuData.h"
#include "menu/ButtonChooseMap.h"
#include "menu/PanelSelectAnim.h"
#include "menu/ScrollViewMap.h"
#include "menu/SelectMapManager.h"
#include "menu/StartManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Image.h"

namespace game {

using engine::AnimProperty;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using namespace flowui;

namespace {
constexpr Vec2 kEntrySize{460, 500};
constexpr float kEntryStep = 520;

std::shared_ptr<const engine::AnimatorController> OpeningController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto show = std::make_shared<engine::AnimationClip>("map panel show");
    show->AddTrack("Card", AnimProperty::LocalScale).Key(0, Vec2{0.3f, 0.3f}).Key(0.3f, Vec2{1, 1}, Ease::OutBack);
    show->AddTrack("Dim", AnimProperty::Alpha).Key(0, 0.0f).Key(0.2f, 1.0f);
    show->AddEvent(0.3f, "disableAnim");
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "map panel";
    c->unscaledTime = true;  // the intro behind may have all but stopped time
    c->AddState("Idle");
    c->AddState("Show", show);
    c->AddState("Shown");
    c->AddTransition(engine::AnimatorController::kAnyState, "Show").WhenTrigger("show");
    c->AddTransition("Show", "Shown").OnClipEnd();
    return c;
  }();
  return controller;
}

ButtonChooseMap* BuildEntry(GameObject* maps, int index, int count, MapSelectParts& parts) {
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kEntryStep;
  GameObject* entry = Widget("Map" + std::to_string(index), maps, {0.5f, 0.5f}, {x, 0}, kEntrySize);
  entry->AddComponent<engine::Image>(homeart::Frame());
  auto* play = entry->AddComponent<engine::Button>();
  auto* choose = entry->AddComponent<ButtonChooseMap>();
  GameObject* picture = Widget("Picture", entry, {0.5f, 1}, {0, -24}, {412, 258});
  auto* image = picture->AddComponent<engine::Image>();
  image->raycastTarget = false;
  choose->imgMap = image;
  choose->txtName = Label(entry, "Name", "", 42, {0.5f, 0}, {0, 120}, {430, 70});
  engine::Text* hint = Label(entry, "Hint", "TAP TO PLAY", 30, {0.5f, 0}, {0, 52}, {430, 50});
  hint->color = flowart::kGreen;
  hint->outlineWidth = 0;
  choose->txtName->color = flowart::kInk;
  choose->txtName->outlineWidth = 0;

  // The lock covers the entry while the map is not owned: tapping it buys the map.
  GameObject* lock = Stretched("Lock", entry, 6);
  lock->AddComponent<engine::Image>(homeart::LockVeil());
  auto* unlock = lock->AddComponent<engine::Button>();
  unlock->edgeDepth = 0;
  Picture(lock, "Icon", homeart::IconLock(), {0.5f, 0.5f}, {0, 130}, {120, 120});
  GameObject* price = Widget("Price", lock, {0.5f, 0.5f}, {0, 30}, {300, 90});
  Picture(price, "Coin", flowart::IconCoin(), {0, 0.5f}, {20, 0}, {70, 70});
  choose->txtPrice = Label(price, "Value", "", 60, {0, 0.5f}, {105, 0}, {190, 80}, engine::TextAlign::MiddleLeft);
  choose->txtPrice->color = Color::Hex(0xFFD84A);
  choose->panelBlock = lock;

  OnClick(play, choose, "clickChooseMap");
  OnClick(unlock, choose, "clickUnlock");
  parts.playButtons.push_back(play);
  parts.unlockButtons.push_back(unlock);
  parts.entries.push_back(choose);
  return choose;
}
}  // namespace

MapSelectParts MapSelectBuilder::Build(GameObject* canvas, StartManager* menu, engine::Text* txtCoin) {
  const MenuData& data = MenuData::Get();
  MapSelectParts parts;
  GameObject* root = Stretched("PanelMap", canvas);
  parts.panel = root;
  Stretched("Dim", root)->AddComponent<engine::Image>(flowart::Dim());  // keeps the menu below from the pointer

  GameObject* card = Widget("Card", root, {0.5f, 0.5f}, {0, -30}, {1700, 800});
  card->AddComponent<engine::Image>(flowart::PanelCard());
  GameObject* ribbon = Picture(card, "Title", flowart::Ribbon(flowart::kOrange), {0.5f, 1}, {0, 40}, {680, 120});
  Label(ribbon, "Text", "CHOOSE A MAP", 62, {0.5f, 0.5f}, {0, 4}, {640, 110});
  parts.back = ButtonWidget(card, "Back", flowart::kBlue, homeart::IconBack(), "BACK", {0, 1}, {40, -40}, {260, 110});
  OnClick(parts.back, menu, "clickbackMap");

  GameObject* content = Widget("Content", card, {0.5f, 0.5f}, {0, -40}, {1600, 560});
  GameObject* maps = Stretched("Maps", content);
  auto* scroll = card->AddComponent<ScrollViewMap>();
  scroll->rectContent = content;

  auto* list = root->AddComponent<SelectMapManager>();
  list->btnMaps = maps;
  list->txtCoin = txtCoin;
  for (size_t i = 0; i < data.maps.size(); ++i) {
    const MenuMapDef& m = data.maps[i];
    BuildEntry(maps, static_cast<int>(i), static_cast<int>(data.maps.size()), parts);
    list->imgMaps.push_back(homeart::MapPicture(m.picture, m.skyTop, m.skyBottom));
    list->nameMaps.push_back(m.name);
    list->prices.push_back(m.price);
  }
  parts.list = list;

  auto* animator = root->AddComponent<engine::Animator>(OpeningController());
  auto* opening = root->AddComponent<PanelSelectAnim>();
  opening->anim = animator;
  parts.opening = opening;
  return parts;
}

}  // namespace game
