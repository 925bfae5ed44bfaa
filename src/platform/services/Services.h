#pragma once
// Where game code reaches the platform services of the current engine:
//   engine::Services::ads().ShowRewarded([](engine::RewardedResult r) { ... });
//   engine::Services::gameService().SignIn(...);
//   engine::Services::settings().Link("storePage");
// The app installs the local implementations; tests install the stand-ins they script. An
// engine that was given none gets the scripted stand-ins, which succeed, and one log line.
// The registry ticks every service at the start of each frame, where their answers come in.
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/services/AdCardView.h"
#include "platform/services/AdService.h"
#include "platform/services/AppServices.h"
#include "platform/services/GameService.h"
#include "platform/services/LeaderboardsView.h"
#include "platform/services/MessageDialog.h"
#include "platform/services/NotificationService.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ShareService.h"
#include "platform/services/ToastView.h"

namespace engine {

class Engine;

struct LocalServiceOptions {
  // The SQLite file; empty: the open preference store's file (Prefs::Open), else memory only.
  std::string databasePath;
  bool windowed = false;  // false: a headless run (dialogs, links and clipboard only recorded)
  // Views of the local services; empty: the widget views drawn over the game.
  std::unique_ptr<AdCardView> adCard;
  std::unique_ptr<LeaderboardsView> leaderboards;
  std::unique_ptr<ToastView> toast;
};

class Services final : public EngineSystem {
 public:
  Services();
  ~Services() override;

  static Services& Current();
  // The stand-ins, ready for a test to replace or script.
  static Services& Install(Engine& engine);
  // The local implementations, with the HTTP client set up from the same settings.
  static Services& InstallLocal(Engine& engine, const ServiceSettings& settings,
                                LocalServiceOptions options);

  static AdService& ads() { return *Current().ads_; }
  static GameService& gameService() { return *Current().game_; }
  static ShareService& share() { return *Current().share_; }
  static MessageDialog& dialog() { return *Current().dialog_; }
  static NotificationService& notifications() { return *Current().notifications_; }
  static AppServices& app() { return *Current().app_; }
  static const ServiceSettings& settings() { return Current().settings_; }

  void Set(std::unique_ptr<AdService> s) { ads_ = std::move(s); }
  void Set(std::unique_ptr<GameService> s) { game_ = std::move(s); }
  void Set(std::unique_ptr<ShareService> s) { share_ = std::move(s); }
  void Set(std::unique_ptr<MessageDialog> s) { dialog_ = std::move(s); }
  void Set(std::unique_ptr<NotificationService> s) { notifications_ = std::move(s); }
  void Set(std::unique_ptr<AppServices> s) { app_ = std::move(s); }
  void SetSettings(ServiceSettings s) { settings_ = std::move(s); }

  // A service as its implementation (tests reach the stand-in they installed), or nullptr.
  template <class T> static T* As();

  int order() const override { return -90; }  // just after the web client
  void BeginFrame() override;

 private:
  ServiceSettings settings_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<GameService> game_;
  std::unique_ptr<ShareService> share_;
  std::unique_ptr<MessageDialog> dialog_;
  std::unique_ptr<NotificationService> notifications_;
  std::unique_ptr<AppServices> app_;
};

template <class T>
T* Services::As() {
  Services& s = Current();
  for (PlatformService* p : {static_cast<PlatformService*>(s.ads_.get()),
                             static_cast<PlatformService*>(s.game_.get()),
                             static_cast<PlatformService*>(s.share_.get()),
                             static_cast<PlatformService*>(s.dialog_.get()),
                             static_cast<PlatformService*>(s.notifications_.get()),
                             static_cast<PlatformService*>(s.app_.get())})
    if (auto* t = dynamic_cast<T*>(p)) return t;
  return nullptr;
}

}  // namespace engine
