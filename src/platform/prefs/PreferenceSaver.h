#pragma once
// Saves the preferences and ends the frame loop when the process was asked to terminate
// (Prefs::InstallTerminationHandlers). Add it to the engine: AddSystem<PreferenceSaver>().
#include "platform/core/EngineSystem.h"

namespace engine {

class PreferenceSaver final : public EngineSystem {
 public:
  int order() const override { return -1000; }  // first thing in the frame
  void BeginFrame() override;
};

}  // namespace engine
