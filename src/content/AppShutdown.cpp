#include "content/AppShutdown.h"

#include "content/LastGameGif.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"

namespace game {

namespace {

// Turns a termination signal into an ordinary quit: nothing is saved here, the app's normal end
// does it after the scenes have finished.
class TerminationWatch final : public engine::EngineSystem {
 public:
  int order() const override { return -1000; }  // first thing in the frame
  void BeginFrame() override {
    if (!engine::Prefs::TerminationRequested()) return;
    engine::Prefs::ClearTerminationRequest();
    engine::Debug::Log("asked to terminate; quitting");
    engine::Engine::Current().Quit();
  }
};

}  // namespace

void AppShutdown::WatchTerminationSignals(engine::Engine& engine) {
  engine::Prefs::InstallTerminationHandlers();
  engine.AddSystem<TerminationWatch>();
}

void AppShutdown::Close(std::unique_ptr<engine::Engine>& engine) {
  // An advertisement still on screen ends first: one watched to its end pays its reward (a
  // reveal it starts pays as its scene comes down), as if the player had closed it.
  if (engine && engine->GetSystem<engine::Services>()) engine::Services::ads().AppClosing();
  engine.reset();
  engine::Prefs::Close();
  LastGameGif::FinishAtExit();  // the window is gone and the progress saved meanwhile
}

}  // namespace game
