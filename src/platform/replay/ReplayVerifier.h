#pragma once
// Proves a replay: runs its recorded inputs through this build and compares the world hash at
// every recorded second and the final result. The game supplies how to make its engine on a
// given clock, how to open the recorded scene, and how to read the result.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/replay/ReplayFile.h"

namespace engine {

class Clock;
class Engine;

struct ReplayVerdict {
  bool match = false;
  int64_t total = 0;          // the result this run reached
  int64_t recordedTotal = 0;  // the result the file claims
  std::optional<double> firstDivergenceSeconds;  // game seconds since the scene was built
  std::string ToJson() const;
};

struct ReplayRunHooks {
  // An engine ready to open the scene, on this clock (with a ReplayRecorder armed for it).
  std::function<std::unique_ptr<Engine>(std::unique_ptr<Clock>)> makeEngine;
  // Opens the recorded scene (the header's info says which map and so on).
  std::function<void(Engine&, const ReplayHeader&)> openScene;
  std::function<int64_t(Engine&)> readResult;
};

// Restores the run's state from the header (random state, clock, pointer, settings in a store in
// memory, screen size) and opens the scene; the replay clock then feeds the frames. Null with
// why when the inputs are damaged.
std::unique_ptr<Engine> StartReplayRun(const ReplayFile& file, const ReplayRunHooks& hooks, std::string& why);

// Runs every recorded frame and compares. `why` is set when the inputs cannot be read.
bool VerifyReplay(const ReplayFile& file, const ReplayRunHooks& hooks, ReplayVerdict& verdict, std::string& why);

}  // namespace engine
