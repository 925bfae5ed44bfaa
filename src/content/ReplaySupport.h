#pragma once
// The game's side of replays: the identity of this build (version, compiler, and a digest of the
// content files, since a changed map plays differently), the hooks that rerun a recorded game
// scene (engine, map, result), and loading a replay file for the command line.
#include <string>

#include "platform/replay/ReplayVerifier.h"

namespace game {

struct ReplaySupport {
  static constexpr const char* kViewerScene = "Replay";
  static const std::string& BuildIdentity();
  // Runs headless on the given clock; `drawing` keeps the (null) renderer so states can be drawn.
  static engine::ReplayRunHooks RunHooks(bool drawing = false);
  // Loads a replay this build can rerun: false with the line to tell the player when the file
  // is unreadable, cut, damaged, foreign, or made by another build.
  static bool LoadRunnable(const std::string& path, engine::ReplayFile& file, std::string& why);
  // Makes every sprite the replay shows from the recipe keys its picture names (sprites are made
  // as the game builds things, and a fresh run, or the menu, has made none of that game's yet).
  static bool MakeSprites(const engine::ReplayFile& file, std::string& why);
  // A scene of its own that shows the replay in the viewer; Back ends the run.
  static void RegisterViewerScene(engine::Engine& engine, const engine::ReplayFile& file);
};

}  // namespace game
