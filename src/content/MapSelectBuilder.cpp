/*
 * Builds the map selection panel and returns pointers to the parts the menu has to reach.
 * FromContent pairs each loaded map with its file, price and drawn picture. Build lays out veil,
 * band, window, list, curtains and buttons, then calls BuildEntry once per map and fills
 * SelectMapManager's lists in the same order, so one index stands for one map throughout. Siblings
 * made later are drawn over earlier ones, so the order of creation matters. The opening animation
 * finds its targets by object name, which ties OpeningController to the names used in Build.
 */
#include "content/MapSelectBuilder.h"

#include <algorithm>
#include <memory>
#include <set>

#include "content/BestReplayButtons.h"
#include "content/Economy.h"
#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "content/GameContent.h"
#include "content/HazardTemplates.h"
#include "content/HomeArt.h"
#include "content/MapPictureArt.h"
#include "menu/ButtonChooseMap.h"
#include "menu/MapListScroll.h"
#include "menu/PanelSelectAnim.h"
#include "menu/ScrollViewMap.h"
#include "menu/ScrollViewScript.h"
#include "menu/SelectMapManager.h"
#include "menu/StartManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/data/DataNode.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteRecipe.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scoring/NumberText.h"
#include "scoring/ScoreManager.h"

namespace game {

using engine::AnimProperty;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using namespace flowui;

namespace {
// The band runs past both sides of the window, so its rounded ends are never seen; its ends
// (the curtains) are drawn over the list, so entries scrolled out of the window are hidden there
// and cannot be tapped.
constexpr float kBandOverhang = 60;
// The window is 880 - 150 - 26 = 704 high inside the band. Two rows need 14 + 346 + 330 = 690 of
// it, and the list does not move vertically, so a change to one of these heights has to keep the
// rows within the window.
constexpr float kBandHeight = 880, kBandY = -70;
constexpr float kViewSide = 110, kViewTop = 150, kViewBottom = 26;  // the window inside the band
// Entries in columns of two, left to right. Seen through the window of a 16:9 screen (1820 units
// wide), the eighth column ends inside it once the list is scrolled to ScrollViewMap's limit
// (-1900): 16 + 7 * 466 + 430 - 1900 = 1808; with its margins the list is 3724 long.
constexpr Vec2 kEntrySize{430, 330};
constexpr float kColumnStep = 466, kRowStep = 346, kPad = 16, kPadTop = 14;
const Color kBand = Color::Hex(0xFFF7E6);

engine::SpriteRef Flat(Color c, const char* name) {
  return engine::Sprite::Create(
      engine::SpriteRecipe::Flat(engine::Shape{.kind = engine::ShapeKind::RoundedBox, .size = {16, 16}, .radius = 0},
                                 {16, 16}, c)
          .Resolution(1)
          .Named(name));
}

// The slice border of 50 is larger than the corner radius of 36 plus the outline of 6, so the
// rounded corners keep their shape when the image is stretched across the screen.
engine::SpriteRef Band() {
  return engine::Sprite::Create(engine::SpriteRecipe::Box({160, 160}, kBand, 36)
                                    .Outline(6, Color::Hex(0x3B3F4A))
                                    .Highlight(0)
                                    .Sliced(50)
                                    .Resolution(1)
                                    .Named("map list band"));
}

engine::SpriteRef Tray() {
  return engine::Sprite::Create(engine::SpriteRecipe::Box({120, 120}, Color::Hex(0xEADCC2), 24)
                                    .Outline(3, Color::Hex(0xCDBB9C))
                                    .Highlight(0)
                                    .Sliced(36)
                                    .Resolution(1)
                                    .Named("map list tray"));
}

engine::SpriteRef LockVeil() {  // rounded like the entry's frame, light enough to see the map through
  return engine::Sprite::Create(engine::SpriteRecipe::Box({160, 160}, Color(0.06f, 0.07f, 0.1f, 0.36f), 26)
                                    .Outline(0)
                                    .Highlight(0)
                                    .Sliced(40)
                                    .Resolution(1)
                                    .Named("map list lock veil"));
}

engine::SpriteRef PricePill() {
  return engine::Sprite::Create(engine::SpriteRecipe::Box({120, 60}, Color(0.1f, 0.11f, 0.15f, 0.82f), 28)
                                    .Outline(0)
                                    .Highlight(0)
                                    .Sliced(28)
                                    .Resolution(1)
                                    .Named("map list price"));
}

engine::RectTransform& Rect(GameObject* g) { return *g->GetComponent<engine::RectTransform>(); }

// Built on the first call and shared by later ones, so it must hold nothing that belongs to a
// single panel. The trigger works from any state, which lets the opening start again from Shown or
// even in the middle of Show.
std::shared_ptr<const engine::AnimatorController> OpeningController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto show = std::make_shared<engine::AnimationClip>("map panel show");
    // The tracks address the objects named Card and Dim below the animator, so Build has to keep
    // using those names.
    show->AddTrack("Card", AnimProperty::LocalScale).Key(0, Vec2{0.3f, 0.3f}).Key(0.3f, Vec2{1, 1}, Ease::OutBack);
    show->AddTrack("Dim", AnimProperty::Alpha).Key(0, 0.0f).Key(0.2f, 1.0f);
    // Fires at 0.3, when the longer of the two tracks, the card's, ends; the veil is already full
    // at 0.2. If the scale track is made longer, this time has to move with it.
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

// Indices run down a column before moving right. Index 5 gives column 5 / 2 = 2 and row 5 % 2 = 1,
// so the entry lies at x = 16 + 2 * 466 = 948 and y = -14 - 346 = -360, negative because the
// anchor is the list's top left corner.
void BuildEntry(GameObject* maps, int index, MapSelectParts& parts) {
  const int column = index / MapSelectBuilder::kRows, row = index % MapSelectBuilder::kRows;
  GameObject* entry = Widget("Map" + std::to_string(index), maps, {0, 1},
                             {kPad + kColumnStep * float(column), -kPadTop - kRowStep * float(row)}, kEntrySize);
  entry->AddComponent<engine::Image>(homeart::Frame());
  auto* play = entry->AddComponent<engine::Button>();
  play->edgeDepth = 0;
  auto* choose = entry->AddComponent<ButtonChooseMap>();
  GameObject* picture = Widget("Picture", entry, {0.5f, 1}, {0, -12}, MapPictureArt::kSize);
  auto* image = picture->AddComponent<engine::Image>();
  image->raycastTarget = false;
  choose->imgMap = image;
  choose->txtName = Label(entry, "Name", "", 36, {0.5f, 0}, {0, 50}, {410, 44});
  choose->txtName->color = flowart::kInk;
  choose->txtName->outlineWidth = 0;
  // Read once, while the entry is built. A key that was never stored counts as 0, and 0 shows the
  // invitation to play instead of a score.
  const int best = engine::Prefs::GetInt(ScoreManager::BestScoreKey(index), 0);
  engine::Text* hint = Label(entry, "Best", best > 0 ? "BEST " + NumberText::Integer(best) : "TAP TO PLAY", 26,
                             {0.5f, 0}, {0, 10}, {410, 36});
  hint->color = flowart::kGreen;
  hint->outlineWidth = 0;

  // Added before the lock is made, so the lock lies over this button too while the map is not
  // owned.
  BestReplayButtons::AddButton(*entry, index);

  // The lock covers the entry while the map is not owned: tapping it buys the map. The picture
  // stays visible through it, so the player sees what the coins buy.
  GameObject* lock = Stretched("Lock", entry, 5);
  lock->AddComponent<engine::Image>(LockVeil());
  auto* unlock = lock->AddComponent<engine::Button>();
  unlock->edgeDepth = 0;
  Picture(lock, "Icon", homeart::IconLock(), {0.5f, 0.5f}, {0, 70}, {96, 96});
  GameObject* price = Picture(lock, "Price", PricePill(), {0.5f, 0.5f}, {0, -14}, {260, 76});
  Picture(price, "Coin", flowart::IconCoin(), {0, 0.5f}, {14, 0}, {56, 56});
  choose->txtPrice = Label(price, "Value", "", 46, {0, 0.5f}, {80, 0}, {170, 70}, engine::TextAlign::MiddleLeft);
  choose->txtPrice->color = Color::Hex(0xFFD84A);
  // Over the entry's own hint line: what a tap on a locked map does.
  GameObject* buy = Picture(lock, "Buy", flowart::ButtonFace(flowart::kGreen), {0.5f, 0}, {0, 4}, {230, 40});
  Label(buy, "Text", "TAP TO BUY", 24, {0.5f, 0.5f}, {0, 2}, {220, 36});
  choose->panelBlock = lock;

  // The handlers are given as text, so renaming them in ButtonChooseMap means changing these
  // strings as well.
  OnClick(play, choose, "clickChooseMap");
  OnClick(unlock, choose, "clickUnlock");
  parts.playButtons.push_back(play);
  parts.unlockButtons.push_back(unlock);
  parts.entries.push_back(choose);
}

// One end of the band, from past the window's side to the list's window, drawn over the list.
void Curtain(GameObject* band, const char* name, float side) {
  // The same value serves as anchor and pivot: 0 hugs the band's left end, 1 its right. The strip
  // is kViewSide wide, so its inner edge meets the window's edge exactly, and -12 takes 6 off both
  // top and bottom, the width of the band's outline.
  GameObject* g = GameObject::Create(name, band);
  auto* r = g->AddComponent<engine::RectTransform>();
  r->anchorMin = {side, 0};
  r->anchorMax = {side, 1};
  r->pivot = {side, 0.5f};
  r->sizeDelta = {kViewSide, -12};  // inside the band's outline
  g->AddComponent<engine::Image>(Flat(kBand, "map list curtain"));
}
}  // namespace

std::vector<MapListEntry> MapSelectBuilder::FromContent() {
  const GameData& data = GameContent::Data();
  const Economy& economy = Economy::Get();
  const engine::DataNode list = engine::DataFile::Load(engine::DataFile::ContentPath("maps.json"));
  const std::vector<std::string> files = list.Strings("maps");
  std::vector<MapListEntry> out;
  std::set<std::string> keys;
  // Seeding the set with the vehicle names lets the one insert below catch both clashes: a map
  // named like a vehicle, and two maps named alike.
  for (const auto& [vehicle, price] : economy.vehiclePrices) keys.insert(vehicle);
  // Entry i of data.maps and files[i] must describe the same map, as the picture is drawn from
  // both. The loop ends with the shorter list.
  for (size_t i = 0; i < data.maps.size() && i < files.size(); ++i) {
    // A map's name is the stem of its ownership key, which it shares with the vehicles' keys.
    if (!keys.insert(data.maps[i].name).second)
      list.Fail("maps", "maps whose names differ from each other and from every vehicle's (" + data.maps[i].name + ")");
    const HazardLayout hazards = HazardLayout::Load(engine::DataFile::Load(engine::DataFile::ContentPath(files[i])),
                                                    HazardTemplates::Tuning());
    out.push_back({data.maps[i].name, economy.MapPrice(static_cast<int>(i)), MapPictureArt::Draw(data.maps[i], hazards)});
  }
  return out;
}

MapSelectParts MapSelectBuilder::Build(GameObject* canvas, StartManager* menu, engine::Text* txtCoin) {
  return Build(canvas, menu, txtCoin, FromContent());
}

MapSelectParts MapSelectBuilder::Build(GameObject* canvas, StartManager* menu, engine::Text* txtCoin,
                                       const std::vector<MapListEntry>& maps) {
  MapSelectParts parts;
  GameObject* root = Stretched("PanelMap", canvas);
  parts.panel = root;
  root->AddComponent<BestReplayButtons>();
  Stretched("Dim", root)->AddComponent<engine::Image>(flowart::Dim());  // keeps the menu below from the pointer

  GameObject* card = GameObject::Create("Card", root);
  auto* cardRect = card->AddComponent<engine::RectTransform>();
  cardRect->anchorMin = {0, 0.5f};
  cardRect->anchorMax = {1, 0.5f};
  cardRect->anchoredPosition = {0, kBandY};
  // The anchors span the canvas's full width, so this x adds to it: the band is 2 * 60 = 120 wider
  // than the screen.
  cardRect->sizeDelta = {2 * kBandOverhang, kBandHeight};
  card->AddComponent<engine::Image>(Band());

  GameObject* view = Stretched("View", card);
  Rect(view).Stretch(kViewSide, kViewBottom, kViewSide, kViewTop);
  view->AddComponent<engine::Image>(Tray());
  parts.view = view;
  // Content starts on the same rectangle as the window but is its sibling, not its child, so the
  // window and its tray stay put while the content scrolls.
  GameObject* content = Stretched("Content", card);
  Rect(content).Stretch(kViewSide, kViewBottom, kViewSide, kViewTop);
  parts.content = content;
  GameObject* list = Stretched("Maps", content);
  // Made after the content so that they cover it, and before the back button, which starts 100
  // from the band's end and would otherwise lose its first 10 units under a curtain 110 wide.
  Curtain(card, "CurtainLeft", 0);
  Curtain(card, "CurtainRight", 1);

  GameObject* ribbon = Picture(card, "Title", flowart::Ribbon(flowart::kOrange), {0.5f, 1}, {0, 40}, {680, 120});
  Label(ribbon, "Text", "CHOOSE A MAP", 62, {0.5f, 0.5f}, {0, 4}, {640, 110});
  parts.back = ButtonWidget(card, "Back", flowart::kBlue, homeart::IconBack(), "BACK", {0, 1},
                            {kBandOverhang + 40, -24}, {260, 104});
  OnClick(parts.back, menu, "clickbackMap");

  parts.limitsX = card->AddComponent<ScrollViewMap>();
  parts.limitsX->rectContent = content;
  // Both rows fit the window on every screen shape: the list only moves sideways.
  parts.limitsY = card->AddComponent<ScrollViewScript>();
  parts.limitsY->rectContent = content;
  parts.limitsY->min = 0;
  parts.limitsY->max = 0;
  parts.scroll = card->AddComponent<MapListScroll>();
  parts.scroll->rectContent = content;
  parts.scroll->viewport = view;
  parts.scroll->limitsX = parts.limitsX;
  parts.scroll->limitsY = parts.limitsY;
  // Rounded up so that an odd last map still gets a column: 15 maps give (15 + 1) / 2 = 8. With no
  // maps the max keeps the number of steps at 0 instead of -1, and the width comes to 32 + 430 =
  // 462.
  const int columns = (static_cast<int>(maps.size()) + kRows - 1) / kRows;
  parts.scroll->contentWidth = 2 * kPad + kColumnStep * float(std::max(columns - 1, 0)) + kEntrySize.x;

  auto* manager = root->AddComponent<SelectMapManager>();
  manager->btnMaps = list;
  manager->txtCoin = txtCoin;
  for (size_t i = 0; i < maps.size(); ++i) {
    BuildEntry(list, static_cast<int>(i), parts);
    manager->imgMaps.push_back(maps[i].picture);
    manager->nameMaps.push_back(maps[i].name);
    manager->prices.push_back(maps[i].price);
  }
  parts.list = manager;

  auto* animator = root->AddComponent<engine::Animator>(OpeningController());
  auto* opening = root->AddComponent<PanelSelectAnim>();
  opening->anim = animator;
  parts.opening = opening;
  return parts;
}

}  // namespace game
