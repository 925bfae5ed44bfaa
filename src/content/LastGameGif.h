#pragma once
// The share button's GIF of the last game: its crash, from a second before the first broken bone
// (or the last seconds, when none broke) to three after, small, exported from the kept
// replays/latest.wbx into the pictures folder the share's picture goes to. The game's own
// executable makes it beside the game (`--replay --export`), so the frame loop never waits; the
// share's result says where it is being written, and a dialog says when it is there or why it is
// not (once the share's result drawn in the game is closed). With no game kept, nothing is said
// of a GIF.
#include <chrono>
#include <string>

#include "platform/core/Component.h"

namespace game {

class LastGameGif : public engine::Component {
 public:
  static constexpr int kWidth = 320;
  static constexpr double kBefore = 1.0, kAfter = 3.0;  // seconds around the crash
  static constexpr std::chrono::seconds kExitWait{10};  // an export takes a second or two
  // The program that exports: the game itself (tests name the one they built).
  static std::string program;

  // Starts the export; the line to add to the share's result ("" when there is no last game).
  static std::string Begin();
  static bool making();
  // Tells the player when the export has ended (this or a later menu, if the player left).
  void Update() override;
  // The game is closing: an export still running (a share just before the quit) is given a few
  // seconds to end, so the GIF the player was told of is there; past that it is stopped and
  // nothing half made is left behind.
  static void FinishAtExit();
};

}  // namespace game
