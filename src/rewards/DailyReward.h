#pragma once
// The start menu's daily gift. Claimable, the button reads "CLAIM" and pays a random multiple of
// five coins through the reward pop-up; then it locks ("WAIT") and its bar counts down the
// waiting interval. Claim time and date come from the time server, never from the device clock:
// the gift comes back once the server's date has moved past the claim date, or, on the claim
// date, once the server's time of day is the interval past the claim time. The bar is only a
// display: when it runs out the server is asked again before the gift is released. While the
// server is being asked (or cannot be reached) the button reads "---" and stays locked.
//
// Saved: "_timer" (empty: never claimed; "Standby": claimed, waiting for its server time stamp;
// else the server time of day of the claim) and "_date" (the server date of the claim).
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/TimeSpan.h"

namespace game {

class DailyReward : public engine::Component {
 public:
  engine::Ref<engine::Text> timeLabel;      // "CLAIM", "WAIT" or "---"
  engine::Ref<engine::Button> timerButton;  // interactable only while claimable
  engine::Ref<engine::Image> _progress;     // the countdown bar
  // The waiting interval after a claim, a valid time of day.
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  bool _timerComplete = false;
  bool _timerIsReady = false;
  TimeSpan _startTime;
  TimeSpan _endTime;
  TimeSpan _remainingTime;
  float _value = 0;  // the part of the interval still to wait

  engine::Ref<engine::GameObject> rewardUI;  // carries the RewardUIController
  engine::Ref<engine::GameObject> rewardUIBG;
  engine::Ref<engine::GameObject> dailyRewardBtn;
  engine::Ref<engine::Animator> dailyRewardAnimator;  // bools "activate" and "deactivate"
  int minRewardCoinValue = 20;
  int maxRewardCoinValue = 50;

  static constexpr const char* kNotificationTitle = "Your gift is ready to be opened";
  static constexpr const char* kNotificationBody = "Tap to claim awesome gift";
  static constexpr const char* kNotificationSound = "notifications_test_sound.wav";
  static constexpr const char* kNotificationIcon = "notifications_test_icon.png";

  DailyReward();
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void rewardClicked();
  void HideRewardUI();
  engine::Coroutine CheckTime();
  void CreateNotificationWithInterval(int delay);

  void enableButton();
  void disableButton();
  void updateTime();
  void _configTimerSettings();
  void setProgressWhereWeLeftOff();
  void validateTime();
  void ShowRewardUI(int reward);
  void OnRewardUIClosed();

 private:
  void SetLook(bool claimable);
  int closedSubscription_ = 0;
};

}  // namespace game
