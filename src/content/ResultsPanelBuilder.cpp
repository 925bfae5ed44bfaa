/*
 * Builds the results panel: a veil, a card with six value lines and a total, three buttons, and
 * the animation that brings the card in and out. The value texts start empty and are handed to
 * ScoreEndGame, which sits on the panel's root together with the animator. Doubling the coins is
 * bound to that component, while Again and Menu go to the HUD component passed in. The animation
 * finds its targets by object name, so the names in the clips and in the hierarchy must agree.
 */
#include "content/ResultsPanelBuilder.h"

#include <memory>

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Image.h"
#include "scoring/ScoreEndGame.h"

namespace game {

using engine::AnimProperty;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using namespace flowui;

namespace {
constexpr Vec2 kCardSize{1000, 790};
constexpr Vec2 kCardCentre{0, -70};  // leaves the top of the screen to the mission banner

// The controller is built on the first call and shared, as const, by the panels built afterwards.
std::shared_ptr<const engine::AnimatorController> PanelController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto show = std::make_shared<engine::AnimationClip>("results show");
    // The veil is switched on at time 0, so it covers the game from the start while the card is
    // still growing.
    show->AddTrack("Dim", AnimProperty::Active).Key(0, true);
    show->AddTrack("Card", AnimProperty::LocalScale)
        .Key(0, Vec2{0.2f, 0.2f})
        .Key(0.32f, Vec2{1, 1}, Ease::OutBack);
    show->AddTrack("Card", AnimProperty::LocalPosition)
        .Key(0, Vec2{0, -260})
        .Key(0.32f, Vec2{0, 0}, Ease::OutCubic);
    auto hide = std::make_shared<engine::AnimationClip>("results hide");
    hide->AddTrack("Card", AnimProperty::LocalScale).Key(0, Vec2{1, 1}).Key(0.22f, Vec2{0, 0}, Ease::InBack);
    // The veil goes off at 0.22 seconds, the moment the card has shrunk to nothing, so it stays
    // for the whole closing movement.
    hide->AddTrack("Dim", AnimProperty::Active).Key(0, true).Key(0.22f, false);

    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "results panel";
    c->unscaledTime = true;  // plays the same whether the game behind is slowed or frozen
    c->AddState("Idle");
    c->AddState("Show", show);
    c->AddState("Shown");
    c->AddState("Hide", hide);
    c->AddParameter("On", engine::AnimParamType::Bool);
    // Show and Hide can be entered from any state, so the panel can be closed while it is still
    // opening. Hide has no transition of its own on its clip's end; a later "show" trigger leads
    // out of it.
    c->AddTransition(engine::AnimatorController::kAnyState, "Show").WhenTrigger("show");
    c->AddTransition("Show", "Shown").OnClipEnd();
    c->AddTransition(engine::AnimatorController::kAnyState, "Hide").WhenTrigger("Off");
    return c;
  }();
  return controller;
}
}  // namespace

// The position in this array is the line number used by the layout and by the value texts. Coins
// must stay at index 0, since that line is placed apart and also holds the doubled reward.
std::array<ResultsPanelRow, 6> ResultsPanelBuilder::DefaultRows() {
  return {ResultsPanelRow{"COINS", flowart::IconCoin()}, {"DAMAGE", flowart::IconDamage()},
          {"AIR TIME", flowart::IconAir()},               {"BONE BREAKING", flowart::IconBone()},
          {"FLIPS", flowart::IconFlip()},                 {"VEHICLE BREAKING", flowart::IconGear()}};
}

ResultsPanelParts ResultsPanelBuilder::Build(GameObject* canvas, engine::Component* hud,
                                             const std::array<ResultsPanelRow, 6>& rows) {
  ResultsPanelParts parts;
  GameObject* root = Stretched("Results", canvas);
  GameObject* dim = Stretched("Dim", root);
  dim->AddComponent<engine::Image>(flowart::Dim());  // also keeps the game's buttons from the pointer

  GameObject* card = Widget("Card", root, {0.5f, 0.5f}, kCardCentre, kCardSize);
  card->AddComponent<engine::Image>(flowart::PanelCard());
  GameObject* ribbon = Picture(card, "Title", flowart::Ribbon(flowart::kOrange), {0.5f, 1}, {0, 30}, {560, 110});
  Label(ribbon, "Text", "RESULTS", 62, {0.5f, 0.5f}, {0, 4}, {520, 100});

  // Line 0, the coins, goes last, over the total: what the game paid.
  const float rowHeight = 74, top = -100;  // widgets hang from their top edge
  auto rowY = [&](int line) { return line == 0 ? top - rowHeight * 5 - 70 : top - rowHeight * static_cast<float>(line - 1); };
  for (int i = 0; i < 6; ++i) {
    GameObject* row = Widget("Line" + std::to_string(i), card, {0.5f, 1}, {0, rowY(i)}, {880, 66});
    row->AddComponent<engine::Image>(flowart::RowBand())->raycastTarget = false;
    Picture(row, "Icon", rows[i].icon, {0, 0.5f}, {16, 0}, {56, 56});
    engine::Text* caption = Label(row, "Caption", rows[i].caption, 36, {0, 0.5f}, {90, 0}, {380, 60},
                                  engine::TextAlign::MiddleLeft);
    caption->color = flowart::kInk;
    caption->outlineWidth = 0;
    // The array index is kept as the line number, whatever the height at which the line is drawn.
    parts.lines[i] = Label(row, "Value", "", 40, {1, 0.5f}, {-20, 0}, {420, 60}, engine::TextAlign::MiddleRight);
  }
  GameObject* totalRow = Widget("Total", card, {0.5f, 1}, {0, top - rowHeight * 5 + 4}, {880, 60});
  engine::Text* totalCaption = Label(totalRow, "Caption", "TOTAL", 44, {0, 0.5f}, {20, 0}, {380, 60},
                                     engine::TextAlign::MiddleLeft);
  totalCaption->color = flowart::kInk;
  totalCaption->outlineWidth = 0;
  parts.total = Label(totalRow, "Value", "", 52, {1, 0.5f}, {-20, 0}, {460, 60}, engine::TextAlign::MiddleRight);
  parts.total->color = flowart::kOrange;

  // After doubling: "earned  x2  doubled" over the emptied coins line.
  GameObject* coinsRow = card->FindChild("Line0");
  // The three texts share the width of 460: the earned sum takes 0 to 150, "x2 =" 160 to 290, and
  // the doubled sum the last 170, from 290 to 460.
  GameObject* lastEarn = Widget("TextLastEarn", coinsRow, {1, 0.5f}, {-20, 0}, {460, 60});
  engine::Text* earned = Label(lastEarn, "Earned", "", 34, {0, 0.5f}, {0, 0}, {150, 60}, engine::TextAlign::MiddleRight);
  earned->color = Color(0.95f, 0.95f, 0.95f, 0.8f);
  Label(lastEarn, "Times", "x2 =", 34, {0, 0.5f}, {160, 0}, {130, 60});
  engine::Text* doubled = Label(lastEarn, "Doubled", "", 46, {1, 0.5f}, {0, 0}, {170, 60}, engine::TextAlign::MiddleRight);
  doubled->color = Color::Hex(0xFFD84A);

  // Centres 320 apart with a width of 290 leave gaps of 30. The row spans 930 of the card's 1000.
  const Vec2 buttonSize{290, 112};
  const float buttonsY = 36;  // the bottom edge
  parts.again = ButtonWidget(card, "Again", flowart::kGreen, flowart::IconAgain(), "AGAIN", {0.5f, 0},
                             {-320, buttonsY}, buttonSize);
  parts.menu = ButtonWidget(card, "Menu", flowart::kBlue, flowart::IconHome(), "MENU", {0.5f, 0}, {0, buttonsY},
                            buttonSize);
  parts.doubleCoins = ButtonWidget(card, "DoubleCoin", flowart::kOrange, flowart::IconFilm(), "x2 COINS",
                                   {0.5f, 0}, {320, buttonsY}, buttonSize);
  parts.doubleCoins->interactable = false;  // until a rewarded advertisement is ready

  // The animator sits on the root because the clips name "Dim" and "Card", which are the root's
  // children.
  auto* animator = root->AddComponent<engine::Animator>(PanelController());
  auto* panel = root->AddComponent<ScoreEndGame>();
  panel->anim = animator;
  // Filled in line order, so TEXTS[0] is the coins and TEXTS[5] the last row. The total is passed
  // separately as txtTotal.
  for (engine::Text* line : parts.lines) panel->TEXTS.emplace_back(line);
  panel->DoubleCoinBtn = parts.doubleCoins;
  panel->TextLastEarn = lastEarn;
  panel->TextLastEarnTxt = earned;
  panel->TextDoubleTxt = doubled;
  panel->txtTotal = parts.total;
  parts.panel = panel;

  // Doubling is handled by the panel's own component, which holds the texts it concerns; the other
  // two buttons call the HUD's operations.
  OnClick(parts.doubleCoins, panel, "DoubleCoinCall");
  OnClick(parts.again, hud, "ClickAgain");
  OnClick(parts.menu, hud, "ClickToMenu");
  return parts;
}

}  // namespace game
