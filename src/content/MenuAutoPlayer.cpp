/*
 * Plays the start menu for one reward and reports the outcome as JSON lines and an exit status.
 * Run loads the Home scene, waits for what the chosen reward needs, then hands over to ClaimGift
 * or TakeFreeCoins. Both end in FollowReveal, or in Unavailable when a step before it fails. The
 * waits here work by running engine frames up to a limit, so the game goes on while they last.
 * Widgets are found by path and the gift's state is read from its label, so renaming either in the
 * scene breaks the run.
 */
#include "content/MenuAutoPlayer.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "content/AutoPlayer.h"
#include "content/HomeScene.h"
#include "launch/CoinManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPointer.h"
#include "rewards/RewardUIController.h"
#include "rewards/TimeManager.h"

namespace game {

namespace {

constexpr const char* kGiftButton = "Canvas/DailyRewards/DailyRewardBtn";
constexpr const char* kGiftLabel = "Canvas/DailyRewards/DailyRewardBtn/Label";
constexpr const char* kFreeCoinsButton = "Canvas/DailyRewards/FreeCoinsBtn";
constexpr const char* kFreeCoinsLabel = "Canvas/DailyRewards/FreeCoinsBtn/Label";
constexpr double kWebSeconds = 30;  // longer than the web client's own time-out
constexpr double kGameSeconds = 60;

// Splits the path at its first slash: "Canvas/MenuPanel" looks up the root Canvas and then
// MenuPanel below it. A path without a slash returns the root itself, and a missing root returns
// null.
engine::GameObject* Find(const char* path) {
  std::string_view p(path);
  std::string_view first = p.substr(0, p.find('/'));
  engine::GameObject* root = engine::GameObject::Find(first);
  return root && first.size() < p.size() ? root->FindChild(p.substr(first.size() + 1)) : root;
}

std::string TextOf(const char* path) {
  engine::GameObject* g = Find(path);
  engine::Text* t = g ? g->GetComponent<engine::Text>() : nullptr;
  return t ? t->text() : std::string();
}

RewardUIController* Popup() {
  engine::GameObject* g = Find("RewardPopup/RewardUI");
  return g ? g->GetComponent<RewardUIController>() : nullptr;
}

void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The game's own labels and reasons: plain text without quotes or control characters.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

int MenuAutoPlayer::Run() {
  engine_.LoadSceneNow(HomeScene::kName);
  engine_.RunFrame();
  // Only the daily gift depends on the server time, so the free coins skip that wait. A menu that
  // does not come down is merely logged and the attempt goes on.
  if (reward_ == Reward::DailyGift && !WaitForServerTime()) return Unavailable("offline");
  if (!WaitForMenu()) engine::Debug::Log("autoplay: the menu panel never came down");
  return reward_ == Reward::DailyGift ? ClaimGift() : TakeFreeCoins();
}

// True when the server time came.
bool MenuAutoPlayer::WaitForServerTime() {
  WaitForTheWeb();
  engine_.RunFrame();  // the gift takes up the answer
  TimeManager* time = TimeManager::sharedInstance.get();
  // The wait may have ended by time-out or with a failed request, so the values themselves are
  // tested: both the date and the time must have arrived.
  return time && time->getCurrentDateNow() != 0 && !time->getCurrentTimeNow().empty();
}

// Measured on the steady clock rather than in frames, because an answer takes real time however
// fast the frames run. A request to quit ends the wait as well.
void MenuAutoPlayer::WaitForTheWeb() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWebSeconds);
  while (engine::HttpClient::Current().inFlight() > 0 && std::chrono::steady_clock::now() < until &&
         !engine_.quitRequested()) {
    engine_.RunFrame();
    if (headless) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool MenuAutoPlayer::WaitForMenu() {
  engine::GameObject* panel = Find("Canvas/MenuPanel");
  engine::Animator* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return false;
  return engine_.RunUntil([animator] { return animator->IsInState("Shown"); }, 60 * 10);
}

int MenuAutoPlayer::ClaimGift() {
  const std::string label = TextOf(kGiftLabel);
  if (label == "WAIT") return Unavailable("not due");
  if (label != "CLAIM") return Unavailable("the server's date is before the last claim");
  engine::GameObject* button = Find(kGiftButton);
  // Read before the tap, as FollowReveal reports the rise from this balance: 120 before and 170
  // after gives a reward of 50.
  const int before = CoinManager::coin;
  if (!button || !engine::TapWidget(engine_, *button)) return Unavailable("the gift button could not be tapped");
  // No further frames are run here: the gift must have opened by the time the tap returns, unlike
  // the advertisement's reward.
  RewardUIController* popup = Popup();
  if (!popup || !popup->isRewarding) return Unavailable("the gift did not open");
  PrintLine("{\"event\": \"claimed\", \"coinBalance\": " + std::to_string(CoinManager::coin) + "}");
  return FollowReveal(before, kGiftLabel);
}

int MenuAutoPlayer::TakeFreeCoins() {
  engine::GameObject* button = Find(kFreeCoinsButton);
  engine::Button* b = button ? button->GetComponent<engine::Button>() : nullptr;
  if (!b) return Unavailable("no free-coins button");
  // Lit once a rewarded advertisement is ready.
  const bool lit = engine_.RunUntil([b] { return b->interactable; }, static_cast<int64_t>(60 * kGameSeconds));
  const int before = CoinManager::coin;
  if (!lit || !engine::TapWidget(engine_, *button)) return Unavailable("no advertisement is ready");
  // A card that was not watched is only logged; whether the reward starts below decides the
  // result.
  if (!AutoPlayer::WatchAdvertisement(engine_)) engine::Debug::Log("autoplay: no advertisement card to watch");
  RewardUIController* popup = Popup();
  // The reward comes on the frame after the card closes.
  if (!popup || !engine_.RunUntil([popup] { return popup->isRewarding; }, 60))
    return Unavailable("the advertisement was not watched to its end");
  PrintLine("{\"event\": \"claimed\", \"coinBalance\": " + std::to_string(CoinManager::coin) + "}");
  return FollowReveal(before, kFreeCoinsLabel);
}

// Both callers have checked that the pop-up exists, which is why it is used here without a test.
int MenuAutoPlayer::FollowReveal(int balanceBefore, const std::string& labelPath) {
  const double start = engine::Time::unscaledTime();
  RewardUIController* popup = Popup();
  const bool closed = engine_.RunUntil([popup] { return !popup->gameObject().activeSelf(); },
                                       static_cast<int64_t>(60 * kGameSeconds));
  // Taken before the wait for the web, so network time does not count towards the reveal.
  const double seconds = engine::Time::unscaledTime() - start;
  if (!closed) engine::Debug::Log("autoplay: the reward pop-up never closed");
  // The claim's stamp comes with the server's answer: wait for it before the run ends.
  WaitForTheWeb();
  char revealSeconds[32];
  std::snprintf(revealSeconds, sizeof revealSeconds, "%.3f", seconds);
  PrintLine("{\"event\": \"revealed\", \"reward\": " + std::to_string(CoinManager::coin - balanceBefore) +
            ", \"coinBalance\": " + std::to_string(CoinManager::coin) + ", \"revealSeconds\": " + revealSeconds +
            ", \"giftLabel\": " + Quoted(TextOf(labelPath.c_str())) + "}");
  return closed ? 0 : 1;
}

int MenuAutoPlayer::Unavailable(const std::string& reason) {
  PrintLine("{\"event\": \"unavailable\", \"reason\": " + Quoted(reason) + "}");
  return 1;
}

}  // namespace game
