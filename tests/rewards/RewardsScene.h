#pragma once
// A start menu holding only the daily rewards, built by the rewards builder, with the long-lived
// managers and the scene's advertising wrapper lighting the free-coins button; on scripted
// services and a scripted web whose time endpoint answers what the test sets. Headless, with the
// null renderer and the widget system, so tests press the buttons as a player would.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/LongLivedManagers.h"
#include "content/RewardsPanelBuilder.h"
#include "launch/CoinManager.h"
#include "menu/DataManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeNotificationService.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"
#include "rewards/DailyEvent.h"
#include "rewards/DailyReward.h"
#include "rewards/RewardUIController.h"
#include "rewards/ServerTimeAnswer.h"
#include "rewards/TimeManager.h"
#include "services/AdsController.h"

namespace rewardstest {

using namespace engine;

inline constexpr const char* kTimeUrl = "https://time.wobblix.example/timespan.php";

// Static game state back to a fresh install, with an empty store in memory.
inline void FreshRun() {
  Prefs::OpenInMemory();
  Random::InitState(7);
  game::CoinManager::coin = 0;
  game::DailyEvent::isFreeAd = 0;
}

// The scripted answers are dated years before the game was built; the server-time tests of the
// window itself set it back.
inline void AcceptOldDates() { game::ServerTimeAnswer::earliestDate = 20000101; }

struct RewardsScene {
  Engine e;
  FakeHttpTransport* web = nullptr;
  FakeAdService* ads = nullptr;
  FakeNotificationService* notes = nullptr;
  game::RewardsPanelParts parts;
  game::AdsController* adsController = nullptr;
  std::vector<std::string> log;

  static inline RenderSettings renderSettings{};

  // `answer`: the time endpoint's body when the menu opens; empty: the endpoint is unreachable.
  explicit RewardsScene(const std::string& answer, bool rewardedFills = true) {
    AcceptOldDates();
    Debug::SetSink([this](std::string_view line) { log.emplace_back(line); });
    e.AddSystem<RenderSystem>(renderSettings);
    e.AddSystem<UISystem>();
    e.AddSystem<AnimationSystem>();
    Services& services = Services::Install(e);
    if (auto settings = ServiceSettings::LoadFile(ServiceSettings::DefaultPath())) {
      settings->links["timeServer"] = "https://time.wobblix.example/";
      services.SetSettings(*settings);
    }
    ads = Services::As<FakeAdService>();
    notes = Services::As<FakeNotificationService>();
    ads->rewardedFills = rewardedFills;
    auto transport = std::make_unique<FakeHttpTransport>();
    web = transport.get();
    HttpClient::Install(e, std::move(transport));
    Answer(answer);
    e.RegisterScene("Home", [this](Scene&) { Build(); });
    e.LoadSceneNow("Home");
    e.RunFrames(5);
  }
  ~RewardsScene() { Debug::SetSink(nullptr); }

  void Build() {
    game::LongLivedManagers::Add();
    adsController = GameObject::Create("AdsController")->AddComponent<game::AdsController>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    parts = game::RewardsPanelBuilder::Build(canvas);  // finds the AdsController above
  }

  void Answer(const std::string& body) {
    if (body.empty())
      web->SetFailure(kTimeUrl, "Could not connect (scripted)");
    else
      web->SetResponse(kTimeUrl, body);
  }

  game::DailyReward& gift() { return *parts.dailyReward; }
  game::DailyEvent& offer() { return *parts.dailyEvent; }
  game::RewardUIController& popup() { return *parts.rewardUI; }
  game::DataManager& data() { return *game::DataManager::Instance; }
  std::string giftLabel() const { return parts.giftLabel->text(); }

  bool Tap(Component* widget) { return TapWidget(e, widget->gameObject()); }
  // Runs until the pop-up has closed by itself (about five seconds of a reveal).
  bool RunUntilPopupClosed() {
    return e.RunUntil([&] { return !parts.rewardUI->gameObject().activeSelf(); }, 60 * 10);
  }
  bool Logged(std::string_view line) const {
    for (const auto& l : log)
      if (l == line) return true;
    return false;
  }
};

}  // namespace rewardstest
