/*
 * Builds the start menu's reward widgets and wires them to the components that run them. Build
 * reads the tuning, makes the pop-up on a canvas of its own, then the two offer buttons under one
 * root, and last fills in the fields of DailyReward and DailyEvent and binds the clicks. Both
 * payers share one pop-up and one background, so a change to either shows in both offers. The
 * animations are driven by parameter names and child names, which have to match between the
 * controllers and the widgets built here. BindShopButton works on the parts Build returned, so it
 * comes after it.
 */
#include "content/RewardsPanelBuilder.h"

#include <memory>

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "content/RewardsArt.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/data/DataNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "rewards/DailyEvent.h"
#include "rewards/DailyReward.h"
#include "menu/RewardBurstAnimation.h"
#include "rewards/RewardUIController.h"
#include "rewards/TimeManager.h"
#include "services/AdsController.h"

namespace game {

using engine::AnimProperty;
using engine::AnimatorController;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using namespace flowui;

namespace {

// The offer buttons: idle until told, a gentle pulse of the icon while claimable ("activate"),
// still while locked ("deactivate").
std::shared_ptr<const AnimatorController> OfferController() {
  // Built on the first call and shared by both offer buttons afterwards; it is const because a
  // change would reach each animator that uses it.
  static std::shared_ptr<const AnimatorController> controller = [] {
    auto pulse = std::make_shared<engine::AnimationClip>("offer pulse");
    pulse->loop = true;
    pulse->AddTrack("Icon", AnimProperty::LocalScale)
        .Key(0, Vec2{1, 1})
        .Key(0.45f, Vec2{1.12f, 1.12f}, Ease::OutCubic)
        .Key(0.9f, Vec2{1, 1}, Ease::InOutCubic);
    pulse->AddTrack("Icon", AnimProperty::Rotation).Key(0, 0.0f).Key(0.2f, 6.0f).Key(0.4f, -6.0f).Key(0.6f, 0.0f);
    // The keys end at 0.9 s, so each 1.6 s loop closes with 0.7 s of rest.
    pulse->SetLength(1.6f);
    // Puts the icon back to scale 1 and angle 0, or an offer locked in mid-pulse would stay
    // swollen or tilted.
    auto still = std::make_shared<engine::AnimationClip>("offer still");
    still->AddTrack("Icon", AnimProperty::LocalScale).Key(0, Vec2{1, 1});
    still->AddTrack("Icon", AnimProperty::Rotation).Key(0, 0.0f);

    auto c = std::make_shared<AnimatorController>();
    c->name = "reward offer";
    c->unscaledTime = true;  // the menu intro behind may have all but stopped time
    c->AddState("Idle");
    c->AddState("Active", pulse);
    c->AddState("Inactive", still);
    // Active and Inactive each lead to the other on their own bool. Whoever sets one must clear
    // the other, since with both true the button would keep swapping states.
    for (const char* from : {"Idle", "Inactive"}) c->AddTransition(from, "Active").WhenBool("activate", true);
    for (const char* from : {"Idle", "Active"}) c->AddTransition(from, "Inactive").WhenBool("deactivate", true);
    return c;
  }();
  return controller;
}

// The amount pops in when it is revealed.
std::shared_ptr<const AnimatorController> RewardController() {
  static std::shared_ptr<const AnimatorController> controller = [] {
    auto pop = std::make_shared<engine::AnimationClip>("reward pop");
    // The empty path animates the animator's own object, here the whole "Reward" widget, so icon
    // and amount pop together.
    pop->AddTrack("", AnimProperty::LocalScale)
        .Key(0, Vec2{1, 1})
        .Key(0.12f, Vec2{1.3f, 1.3f}, Ease::OutCubic)
        .Key(0.4f, Vec2{1, 1}, Ease::OutBack);
    auto c = std::make_shared<AnimatorController>();
    c->name = "reward amount";
    c->unscaledTime = true;  // the menu intro behind may have all but stopped time
    c->AddState("Idle");
    c->AddState("Pop", pop);
    c->AddTransition(AnimatorController::kAnyState, "Pop").WhenTrigger("Reward");
    // Falls back to Idle by itself, ready for the next "Reward" trigger.
    c->AddTransition("Pop", "Idle").OnClipEnd();
    return c;
  }();
  return controller;
}

// The rays turn slowly once running.
std::shared_ptr<const AnimatorController> BurstController() {
  static std::shared_ptr<const AnimatorController> controller = [] {
    auto turn = std::make_shared<engine::AnimationClip>("burst turn");
    turn->loop = true;
    // One full turn in 12 s is 30 degrees a second, and since -360 looks the same as 0 the angle
    // shows no jump where the clip loops.
    turn->AddTrack("", AnimProperty::Rotation).Key(0, 0.0f).Key(12, -360.0f);
    turn->AddTrack("", AnimProperty::LocalScale).Key(0, Vec2{0.4f, 0.4f}).Key(0.35f, Vec2{1, 1}, Ease::OutBack);
    auto c = std::make_shared<AnimatorController>();
    c->name = "reward burst";
    c->unscaledTime = true;  // the menu intro behind may have all but stopped time
    c->AddState("Idle");
    c->AddState("Turning", turn);
    c->AddParameter("Running", engine::AnimParamType::Trigger);
    // No transition leads out of Turning, so one trigger is enough and later ones change nothing.
    c->AddTransition("Idle", "Turning").WhenTrigger("Running");
    return c;
  }();
  return controller;
}

// A label with a 4-wide outline, so it stays readable on coloured buttons and over the burst.
engine::Text* Caption(GameObject* parent, const char* name, const char* text, float size, Vec2 anchor, Vec2 offset,
                      Vec2 box) {
  engine::Text* t = Label(parent, name, text, size, anchor, offset, box);
  t->outlineWidth = 4;
  return t;
}

}  // namespace

RewardsPanelParts RewardsPanelBuilder::Build(GameObject* canvas, const RewardsPanelLayout& layout) {
  const engine::DataNode tuning = engine::DataFile::Load(engine::DataFile::ContentPath("rewards.json"));
  const engine::DataNode gift = tuning.Child("dailyGift");
  const engine::DataNode free = tuning.Child("freeCoins");
  RewardsPanelParts parts;

  parts.timeManager = GameObject::Create("TimeManager")->AddComponent<TimeManager>();

  // The pop-up, on its own canvas above the menu.
  parts.popupCanvas = GameObject::Create("RewardPopup");
  parts.popupCanvas->AddComponent<engine::Canvas>()->setSortingOrder(layout.popupSortingOrder);
  // Made before the pop-up's own widget, because later widgets draw on top and the veil has to lie
  // behind the reward.
  parts.rewardUIBG = Stretched("RewardUIBG", parts.popupCanvas);
  parts.rewardUIBG->AddComponent<engine::Image>(flowart::Dim());  // keeps the menu from the pointer
  GameObject* popup = Widget("RewardUI", parts.popupCanvas, {0.5f, 0.5f}, {0, 0}, {900, 760});
  GameObject* sunburst = Picture(popup, "Sunburst", rewardsart::Sunburst(), {0.5f, 0.5f}, {0, 40}, {820, 820});
  sunburst->AddComponent<engine::Animator>(BurstController());
  sunburst->AddComponent<RewardBurstAnimation>();
  GameObject* box = Picture(popup, "GiftBox", rewardsart::GiftBox(), {0.5f, 0.5f}, {0, 40}, {300, 300});
  GameObject* reward = Widget("Reward", popup, {0.5f, 0.5f}, {0, 40}, {560, 180});
  reward->AddComponent<engine::Animator>(RewardController());
  GameObject* coinIcon = Picture(reward, "CoinIcon", flowart::IconCoin(), {0, 0.5f}, {20, 0}, {150, 150});
  parts.rewardText = Label(reward, "Amount", "", 140, {1, 0.5f}, {-10, 0}, {360, 180}, engine::TextAlign::MiddleLeft);
  parts.rewardText->color = Color::Hex(0xFFD84A);
  parts.rewardText->outlineWidth = 6;
  GameObject* congrats = Widget("Congrats", popup, {0.5f, 0.5f}, {0, 0}, {900, 760});
  Caption(congrats, "Text", "CONGRATULATIONS!", 84, {0.5f, 1}, {0, -20}, {900, 110});
  // A child of "Congrats", so the button can't be pressed before the congratulations are shown.
  parts.closeButton = ButtonWidget(congrats, "Close", flowart::kGreen, nullptr, "COLLECT", {0.5f, 0}, {0, 20},
                                   {340, 120});

  // The controller sits on the pop-up and reaches its pieces through these pointers, not by name,
  // so a new piece it should handle needs a field set here.
  auto* controller = popup->AddComponent<RewardUIController>();
  controller->animatedGiftBox = box;
  controller->congratsText = congrats;
  controller->sunburst = sunburst;
  controller->reward = reward;
  controller->coinIcon = coinIcon;
  controller->rewardText = parts.rewardText;
  controller->rewardUIBG = parts.rewardUIBG;
  parts.rewardUI = controller;
  // Hidden only after the pieces are built and wired. The gift box is left out of the list, so it
  // is what appears first when the pop-up is switched on.
  for (GameObject* hidden : {sunburst, reward, coinIcon, congrats, popup, parts.rewardUIBG}) hidden->SetActive(false);

  // The two offers, on the menu's canvas.
  parts.root = Stretched("DailyRewards", canvas);

  // Icon and caption are left empty because the button's own are added below. The picture must be
  // called "Icon" and be a direct child, as the offer animation looks it up by that name.
  parts.giftButton = ButtonWidget(parts.root, "DailyRewardBtn", flowart::kOrange, nullptr, "", layout.giftAnchor,
                                  layout.giftOffset, layout.buttonSize);
  GameObject* giftObject = &parts.giftButton->gameObject();
  const Vec2 size = layout.buttonSize;
  // Sizes follow the button's height: at the default 250 the icon is 130 across and the label's
  // letters 47.5 high.
  Picture(giftObject, "Icon", rewardsart::GiftBox(), {0.5f, 1}, {0, -16}, {size.y * 0.52f, size.y * 0.52f});
  parts.giftLabel = Caption(giftObject, "Label", "---", size.y * 0.19f, {0.5f, 0}, {0, size.y * 0.2f},
                            {size.x - 20, size.y * 0.24f});
  GameObject* track = Picture(giftObject, "Progress", rewardsart::BarTrack(), {0.5f, 0}, {0, size.y * 0.08f},
                              {size.x - 60, size.y * 0.09f});
  GameObject* fill = Stretched("Fill", track, 3);
  parts.giftProgress = fill->AddComponent<engine::Image>(rewardsart::BarFill());
  parts.giftProgress->raycastTarget = false;
  parts.giftProgress->fillMethod = engine::FillMethod::Horizontal;
  // Empty until DailyReward, which gets this image as _progress, moves it.
  parts.giftProgress->setFillAmount(0);
  giftObject->AddComponent<engine::Animator>(OfferController());

  parts.videoAds = ButtonWidget(parts.root, "FreeCoinsBtn", flowart::kGreen, nullptr, "", layout.freeCoinsAnchor,
                                layout.freeCoinsOffset, layout.buttonSize);
  parts.videoAds->interactable = false;  // until an advertisement is ready
  GameObject* freeObject = &parts.videoAds->gameObject();
  // Shifted left by 12 % of the width, 33.6 units at the default 280, to leave room for the coin.
  // The coin is the icon's child, so it pulses along with it.
  GameObject* icon = Picture(freeObject, "Icon", flowart::IconFilm(), {0.5f, 1}, {-size.x * 0.12f, -18},
                             {size.y * 0.42f, size.y * 0.42f});
  Picture(icon, "Coin", flowart::IconCoin(), {1, 0}, {size.y * 0.22f, -size.y * 0.02f}, {size.y * 0.3f, size.y * 0.3f});
  parts.freeCoinsLabel = Caption(freeObject, "Label", "---", size.y * 0.19f, {0.5f, 0}, {0, size.y * 0.16f},
                                 {size.x - 20, size.y * 0.24f});
  Caption(freeObject, "Title", "FREE", size.y * 0.11f, {0.5f, 0}, {0, size.y * 0.04f}, {size.x - 20, size.y * 0.13f});
  GameObject* badge = Picture(freeObject, "Badge", rewardsart::Badge(), {1, 1}, {16, 16}, {76, 76});
  parts.countNumAds = Caption(badge, "Count", "", 36, {0.5f, 0.5f}, {0, 0}, {76, 76});
  freeObject->AddComponent<engine::Animator>(OfferController());

  // The payers live on the root and not on the buttons, so hiding one button doesn't switch its
  // payer off.
  parts.dailyReward = parts.root->AddComponent<DailyReward>();
  DailyReward& daily = *parts.dailyReward;
  daily.timeLabel = parts.giftLabel;
  daily.timerButton = parts.giftButton;
  daily._progress = parts.giftProgress;
  daily.hours = gift.Int("hours");
  daily.minutes = gift.Int("minutes");
  daily.seconds = gift.Int("seconds");
  daily.minRewardCoinValue = gift.Int("minRewardCoinValue");
  daily.maxRewardCoinValue = gift.Int("maxRewardCoinValue");
  daily.rewardUI = popup;
  daily.rewardUIBG = parts.rewardUIBG;
  daily.dailyRewardBtn = giftObject;

  parts.dailyEvent = parts.root->AddComponent<DailyEvent>();
  DailyEvent& offer = *parts.dailyEvent;
  // The same pop-up and background as the gift's, but no hours, minutes or seconds: this offer is
  // limited by its count of views.
  offer.timeLabel = parts.freeCoinsLabel;
  offer.dailyRewardBtn = freeObject;
  offer.rewardUI = popup;
  offer.rewardUIBG = parts.rewardUIBG;
  offer.minRewardCoinValue = free.Int("minRewardCoinValue");
  offer.maxRewardCoinValue = free.Int("maxRewardCoinValue");
  offer.CountNumAds = parts.countNumAds;
  offer.VideoAds = parts.videoAds;

  // The scene's advertising wrapper keeps the free-coins button interactable while an
  // advertisement is ready, which is what lights the offer.
  if (AdsController* ads = AdsController::Find(); ads && !ads->m_RewardedAds) ads->m_RewardedAds = parts.videoAds;

  // Clicks are bound by method name as a string, so renaming one of these methods means changing
  // the string too.
  OnClick(parts.giftButton, &daily, "rewardClicked");
  OnClick(parts.videoAds, &offer, "FreeCoinWatchAds");
  // Bound to the gift's payer alone, even for free coins; this works because both payers point at
  // the same pop-up and background.
  OnClick(parts.closeButton, &daily, "HideRewardUI");
  return parts;
}

// Does nothing when the parts were never built or there is no shop button. DailyEvent has one slot
// for such a button, so a later call takes the place of an earlier one in that slot.
void RewardsPanelBuilder::BindShopButton(const RewardsPanelParts& parts, engine::Button* shopButton) {
  if (!parts.dailyEvent || !shopButton) return;
  parts.dailyEvent->VideoAdsInShop = shopButton;
  OnClick(shopButton, parts.dailyEvent, "FreeCoinWatchAds");
}

}  // namespace game
