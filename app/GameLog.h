#pragma once
// Where the game's log goes: wobblix.log in the user's data folder (beside the saved
// progress), and standard error only with --verbose; warnings meant for the player reach
// standard error either way.
#include <string>

namespace shell {

class GameLog {
 public:
  static void Open(bool verbose);
  static std::string Path();
};

}  // namespace shell
