#pragma once
// What a replay says about itself: which build made it, everything the run held when the
// recorded scene was built (random state, clock, pointer, screen, settings), what the game says
// about the game (map, pose, vehicle...), and the proof: world hashes each second of game time
// and the final result.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace engine {

struct ReplayCheckpoint {
  int64_t frame = 0;  // frames since the scene was built, counted after the frame ran
  int second = 0;     // whole seconds of scaled game time since the scene was built
  uint64_t hash = 0;
};

struct ReplaySetting {
  std::string key;
  bool isInt = true;
  long long integer = 0;
  std::string text;
};

struct ReplayHeader {
  std::string build;
  std::string scene;
  bool realClock = false;  // made on the real clock (a window)
  Random::State random{};
  TimeState time{};
  Vec2 pointer{};
  bool pointerHeld = false;
  int screenWidth = 0, screenHeight = 0;
  std::vector<ReplaySetting> settings;
  std::map<std::string, std::string> info;
  int64_t frames = 0;          // frames recorded, from the scene's build to the game's end
  int64_t gameStartFrame = 0;  // where the recorded game's state stream begins
  double gameSeconds = 0;      // scaled game time of the recorded game, launch screen to end
  int64_t result = 0;          // the game's result (its total score)
  std::vector<ReplayCheckpoint> checkpoints;  // each second, then one after the last frame

  std::string ToJson() const;
  // False (with why) when the text is not a header of this format.
  static bool FromJson(const std::string& text, ReplayHeader& out, std::string& why);
};

}  // namespace engine
