/*
 * Turns a pending termination request into a save and then a quit, clearing it first so it acts
 * once.
 */
#include "platform/prefs/PreferenceSaver.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace engine {

void PreferenceSaver::BeginFrame() {
  if (!Prefs::TerminationRequested()) return;
  Prefs::ClearTerminationRequest();
  Debug::Log("prefs: asked to terminate; saving and quitting");
  Prefs::Save();
  Engine::Current().Quit();
}

}  // namespace engine
