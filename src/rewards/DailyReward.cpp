#include "rewards/DailyReward.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "rewards/RewardDraw.h"
#include "rewards/RewardUIController.h"
#include "rewards/TimeManager.h"

namespace game {

namespace {
constexpr const char* kTimerKey = "_timer";
constexpr const char* kDateKey = "_date";
constexpr const char* kStandby = "Standby";
constexpr int kNotificationDelay = 10800;  // three hours

RewardUIController* PopupOf(const engine::Ref<engine::GameObject>& rewardUI) {
  return rewardUI ? rewardUI->GetComponent<RewardUIController>() : nullptr;
}
}  // namespace

DailyReward::DailyReward() {
  RegisterOperation("rewardClicked", [this] { rewardClicked(); });
  RegisterOperation("HideRewardUI", [this] { HideRewardUI(); });
}

void DailyReward::Start() {
  if (dailyRewardBtn) dailyRewardAnimator = dailyRewardBtn->GetComponent<engine::Animator>();
  if (engine::Prefs::GetString(kTimerKey).empty()) {
    enableButton();  // never claimed: claimable at once
  } else {
    disableButton();
    StartCoroutine(CheckTime());
  }
}

// The bar follows real seconds: the menu intro's slow motion must not stretch the wait.
void DailyReward::Update() {
  if (!_timerIsReady || _timerComplete || engine::Prefs::GetString(kTimerKey).empty()) return;
  const double interval = _endTime.TotalSeconds();
  _value = interval > 0 ? _value - static_cast<float>(engine::Time::unscaledDeltaTime() / interval) : 0.0f;
  if (_progress) _progress->setFillAmount(_value);
  if (_value <= 0 && !_timerComplete) {
    validateTime();
    _timerComplete = true;
  }
}

void DailyReward::OnDestroy() {
  if (closedSubscription_) RewardUIController::RewardUIClosed.Remove(closedSubscription_);
  closedSubscription_ = 0;
}

void DailyReward::SetLook(bool claimable) {
  if (timerButton) timerButton->interactable = claimable;
  if (timeLabel) timeLabel->setText(claimable ? "CLAIM" : "WAIT");
  if (dailyRewardAnimator) {
    dailyRewardAnimator->SetBool("activate", claimable);
    dailyRewardAnimator->SetBool("deactivate", !claimable);
  }
}

void DailyReward::enableButton() {
  SetLook(true);
  CreateNotificationWithInterval(kNotificationDelay);
}

void DailyReward::disableButton() { SetLook(false); }

engine::Coroutine DailyReward::CheckTime() {
  disableButton();
  if (timeLabel) timeLabel->setText("---");
  engine::Ref<TimeManager> time = TimeManager::sharedInstance;
  if (!time) {
    engine::Debug::Log("DailyReward: no TimeManager, the gift stays locked");
    co_return;
  }
  bool answered = false;
  co_await time->getTime(&answered);
  if (!answered) co_return;  // no server time: locked with "---" until the menu opens again
  updateTime();
}

void DailyReward::updateTime() {
  TimeManager* time = TimeManager::sharedInstance.get();
  if (!time) return;
  // Another fetch may have finished in between and failed; only a whole server time is used.
  const int today = time->getCurrentDateNow();
  const std::string now = time->getCurrentTimeNow();
  if (today == 0 || !TimeSpan::Parse(now)) {
    engine::Debug::Log("DailyReward: no usable server time, the gift stays locked");
    return;
  }
  std::string timer = engine::Prefs::GetString(kTimerKey);
  if (timer.empty()) {
    enableButton();
    return;
  }
  if (timer != kStandby && !TimeSpan::Parse(timer)) {
    engine::Debug::Log("DailyReward: the stored claim time is damaged, the claim is stamped again");
    timer = kStandby;
  }
  if (timer == kStandby) {
    engine::Prefs::SetString(kTimerKey, now);
    engine::Prefs::SetInt(kDateKey, today);
    _configTimerSettings();
    return;
  }
  const int claimed = engine::Prefs::GetInt(kDateKey, 0);
  if (today > claimed) {
    enableButton();
  } else if (today == claimed) {
    _configTimerSettings();
  }
  // A server date before the claim date: the button stays locked with "---".
}

void DailyReward::_configTimerSettings() {
  TimeManager* time = TimeManager::sharedInstance.get();
  std::optional<TimeSpan> start = TimeSpan::Parse(engine::Prefs::GetString(kTimerKey));
  std::optional<TimeSpan> now = time ? TimeSpan::Parse(time->getCurrentTimeNow()) : std::nullopt;
  if (!start || !now) return;  // updateTime only comes here with both in hand
  _startTime = *start;
  std::optional<TimeSpan> interval =
      TimeSpan::Parse(std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds));
  if (!interval) {
    // Not a time of day: the gift then comes back with the next server day.
    engine::Debug::Log("DailyReward: the waiting interval " + std::to_string(hours) + ":" + std::to_string(minutes) +
                       ":" + std::to_string(seconds) + " is not a time of day");
    interval = TimeSpan{24 * 3600};
  }
  _endTime = *interval;
  const TimeSpan elapsed = *now - _startTime;
  _remainingTime = _endTime - elapsed;
  setProgressWhereWeLeftOff();
  if (elapsed >= _endTime) {
    _timerComplete = true;
    enableButton();
  } else {
    _timerComplete = false;
    disableButton();
    _timerIsReady = true;
  }
}

void DailyReward::setProgressWhereWeLeftOff() {
  // The remaining part of the interval; a zero interval has nothing left to wait.
  const double interval = _endTime.TotalSeconds();
  _value = interval > 0 ? static_cast<float>(_remainingTime.TotalSeconds() / interval) : 0.0f;
  if (_value < 0) _value = 0;
  if (_progress) _progress->setFillAmount(_value);
}

void DailyReward::validateTime() {
  engine::Debug::Log("==> Validating time to make sure no speed hack!");
  StartCoroutine(CheckTime());
}

void DailyReward::rewardClicked() {
  if (!timeLabel || timeLabel->text() != "CLAIM") return;
  // A pop-up still busy with another reward would refuse this one: keep the gift for later.
  if (RewardUIController* popup = PopupOf(rewardUI); popup && popup->isRewarding) return;
  engine::Prefs::SetString(kTimerKey, kStandby);
  StartCoroutine(CheckTime());
  if (dailyRewardAnimator) {
    dailyRewardAnimator->SetBool("deactivate", true);
    dailyRewardAnimator->SetBool("activate", false);
  }
  ShowRewardUI(DrawRewardCoins(minRewardCoinValue, maxRewardCoinValue));
}

void DailyReward::ShowRewardUI(int reward) {
  RewardUIController* popup = PopupOf(rewardUI);
  if (!popup) {
    engine::Debug::Log("DailyReward: no reward pop-up in the scene");
    return;
  }
  rewardUI->SetActive(true);
  if (rewardUIBG) rewardUIBG->SetActive(true);
  popup->Reward(reward);
  if (closedSubscription_) RewardUIController::RewardUIClosed.Remove(closedSubscription_);
  engine::Ref<DailyReward> self(this);
  closedSubscription_ = RewardUIController::RewardUIClosed.Add([self] {
    if (self) self->OnRewardUIClosed();
  });
}

void DailyReward::OnRewardUIClosed() {
  RewardUIController::RewardUIClosed.Remove(closedSubscription_);
  closedSubscription_ = 0;
  if (dailyRewardBtn) dailyRewardBtn->SetActive(true);
}

void DailyReward::HideRewardUI() {
  RewardUIController* popup = PopupOf(rewardUI);
  // During the reveal the pop-up refuses to close; its background then stays too, so nothing
  // behind it can be pressed before the coins are in.
  if (popup && popup->isRewarding) return;
  if (rewardUIBG) rewardUIBG->SetActive(false);
  if (popup) popup->Close();
}

void DailyReward::CreateNotificationWithInterval(int delay) {
  engine::NotificationService& service = engine::Services::notifications();
  engine::LocalNotification note;
  note.title = kNotificationTitle;
  note.body = kNotificationBody;
  note.soundName = kNotificationSound;
  note.iconName = kNotificationIcon;
  note.identifier = service.NewIdentifier();
  note.delaySeconds = delay;
  engine::ServiceResult result = service.Schedule(note);
  if (!result.success) engine::Debug::Log("DailyReward: the gift notification was not scheduled: " + result.message);
}

}  // namespace game
