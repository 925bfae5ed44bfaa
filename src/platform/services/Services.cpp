#include "platform/services/Services.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeGameService.h"
#include "platform/services/FakeNotificationService.h"
#include "platform/services/FakeShareService.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAppServices.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/LocalMessageDialog.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/LocalShareService.h"
#include "platform/services/ServiceDatabase.h"
#include "platform/services/WidgetAdCardView.h"
#include "platform/services/WidgetLeaderboardsView.h"
#include "platform/services/WidgetToastView.h"

namespace engine {

Services::Services()
    : ads_(std::make_unique<FakeAdService>()),
      game_(std::make_unique<FakeGameService>()),
      share_(std::make_unique<FakeShareService>()),
      dialog_(std::make_unique<LocalMessageDialog>(false)),
      notifications_(std::make_unique<FakeNotificationService>()),
      app_(std::make_unique<LocalAppServices>(false)) {}

Services::~Services() = default;

Services& Services::Current() {
  Engine& e = Engine::Current();
  if (Services* s = e.GetSystem<Services>()) return *s;
  // Logged once per engine: Install registers the system, so the next lookup returns above.
  Debug::Log("Services: none installed, the scripted stand-ins answer");
  return Install(e);
}

Services& Services::Install(Engine& engine) {
  if (Services* s = engine.GetSystem<Services>()) return *s;
  return *engine.AddSystem<Services>();
}

Services& Services::InstallLocal(Engine& engine, const ServiceSettings& settings,
                                 LocalServiceOptions options) {
  // The registry object is reused, but each assignment below destroys the service it replaces.
  // References taken earlier from ads() or the other accessors must not be used after this call.
  Services& s = Install(engine);
  s.settings_ = settings;
  HttpClient::Install(engine, settings.http);
  // Our own connection to the store's file: the store may be reopened under us (Prefs::Open),
  // and our writes commit at once instead of waiting for the store's next Save.
  std::string path = options.databasePath;
  // A store that is only read (another copy writes it, or it is read-only) gets no writes from us either.
  if (path.empty() && Prefs::IsOpen() && Prefs::Store().writable()) path = Prefs::Store().path();
  // A path given in the options is used as it is; the writable check applies only to the
  // preference store's path. If neither gives one, the path stays empty and the data lives in
  // memory only. Both services below hold the shared pointer, so the database lasts until the last
  // of them is gone.
  auto db = std::make_shared<ServiceDatabase>(path);
  // Missing views are filled in before the options are moved from, so each local service receives
  // a view that is not null.
  if (!options.adCard) options.adCard = std::make_unique<WidgetAdCardView>();
  if (!options.leaderboards) options.leaderboards = std::make_unique<WidgetLeaderboardsView>();
  if (!options.toast) options.toast = std::make_unique<WidgetToastView>();
  const bool windowed = options.windowed;
  s.ads_ = std::make_unique<LocalAdService>(settings.ads, std::move(options.adCard));
  s.game_ = std::make_unique<LocalGameService>(settings.gameService, db,
                                               std::move(options.leaderboards));
  s.share_ = std::make_unique<LocalShareService>(windowed);
  s.dialog_ = std::make_unique<LocalMessageDialog>(windowed);
  s.notifications_ = std::make_unique<LocalNotificationService>(settings.notifications, db,
                                                                std::move(options.toast));
  s.app_ = std::make_unique<LocalAppServices>(windowed);
  return s;
}

// The six pointers are gathered before the first Tick and called without a null check. No slot may
// hold null, and a service must not be replaced from inside a Tick, since the old pointer would
// still be in the list.
void Services::BeginFrame() {
  for (PlatformService* p : {static_cast<PlatformService*>(ads_.get()),
                             static_cast<PlatformService*>(game_.get()),
                             static_cast<PlatformService*>(share_.get()),
                             static_cast<PlatformService*>(dialog_.get()),
                             static_cast<PlatformService*>(notifications_.get()),
                             static_cast<PlatformService*>(app_.get())})
    p->Tick();
}

}  // namespace engine
