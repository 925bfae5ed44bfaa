#pragma once
// The start menu's daily rewards: the gift button with its label and countdown bar (DailyReward),
// the free-coins button with its count of views left (DailyEvent), the reward pop-up both pay
// through (RewardUIController, with its dimmed background and light burst), and the long-lived
// server time (TimeManager). The buttons go on the menu's canvas; the pop-up gets a canvas of its
// own that draws above every other widget. Tuning comes from content/rewards.json.
//
//   game::RewardsPanelParts rewards = game::RewardsPanelBuilder::Build(canvas);
//
// An AdsController already in the scene without a rewarded-ad button gets the free-coins button
// as its m_RewardedAds (what lights the offer while an advertisement is ready); one created
// later needs `ads->m_RewardedAds = rewards.videoAds`.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class DailyEvent;
class DailyReward;
class RewardUIController;
class TimeManager;

// Where the two buttons sit on the menu's canvas (canvas units, y up; the widget's pivot is at
// its anchor, so an anchor of {0, 0.5} hangs it from the left edge's middle).
struct RewardsPanelLayout {
  engine::Vec2 giftAnchor{0, 0.5f};
  engine::Vec2 giftOffset{40, 150};
  engine::Vec2 freeCoinsAnchor{0, 0.5f};
  engine::Vec2 freeCoinsOffset{40, -130};
  engine::Vec2 buttonSize{280, 250};
  int popupSortingOrder = 100;  // the pop-up's canvas draws above canvases of a lower order
};

struct RewardsPanelParts {
  engine::GameObject* root = nullptr;  // "DailyRewards" on the menu's canvas, holds both payers
  DailyReward* dailyReward = nullptr;
  DailyEvent* dailyEvent = nullptr;
  TimeManager* timeManager = nullptr;  // the first one of the run survives; later copies go
  // The gift.
  engine::Button* giftButton = nullptr;
  engine::Text* giftLabel = nullptr;
  engine::Image* giftProgress = nullptr;
  // The free coins.
  engine::Button* videoAds = nullptr;
  engine::Text* freeCoinsLabel = nullptr;
  engine::Text* countNumAds = nullptr;
  // The pop-up.
  engine::GameObject* popupCanvas = nullptr;
  engine::GameObject* rewardUIBG = nullptr;
  RewardUIController* rewardUI = nullptr;
  engine::Text* rewardText = nullptr;
  engine::Button* closeButton = nullptr;
};

class RewardsPanelBuilder {
 public:
  static RewardsPanelParts Build(engine::GameObject* canvas, const RewardsPanelLayout& layout = {});
  // Makes another button (in a shop panel, say) a second free-coins button: it spends a view
  // like the main one and is interactable exactly when the main one is.
  static void BindShopButton(const RewardsPanelParts& parts, engine::Button* shopButton);
};

}  // namespace game
