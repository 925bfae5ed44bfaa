#pragma once
// Where the game's log goes: wobblix.log beside the saved progress (the user's data folder, or
// beside the --prefs file when one is named), and standard error only with --verbose; warnings
// meant for the player reach standard error either way.
#include <string>

namespace shell {

class GameLog {
 public:
  // prefsPath: the --prefs file, or "" for the default store.
  static void Open(bool verbose, const std::string& prefsPath = "");
  static std::string Path(const std::string& prefsPath = "");
};

}  // namespace shell
