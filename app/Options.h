#pragma once
// What the command line asked for: every option's value, already checked (ranges, whole
// numbers, names) by the time CommandLine::Parse returns.
#include <optional>
#include <string>

namespace shell {

struct Options {
  // How the game runs.
  bool headless = false;
  std::optional<long long> frames;  // stop after this many frames
  double frameRate = 60.0;
  unsigned long long seed = 0x5EED;
  std::string rendererName;
  bool verbose = false;     // the log on standard error as well
  bool frameStats = false;  // one JSON line of frame times at exit

  // What it opens.
  std::string prefsPath;  // empty: the default store (or memory under autoplay)
  std::optional<int> map;
  std::string sceneName;  // empty: the start menu, or the game scene when a map or vehicle is named
  std::string vehicle;
  std::optional<int> coins;

  // A picture of one moment.
  std::string screenshotPath;
  double screenshotAt = 0.0;  // seconds of unscaled game time from the start of the run

  // Autoplay.
  bool autoplay = false;
  bool doubleCoins = false;
  int pose = 0;
  double ratio = 1.0;
  int games = 1;
  std::optional<double> ejectAt;
  std::string record;  // each scored game's replay goes here (ReplayCommands)

  bool screenshot() const { return !screenshotPath.empty(); }
  // Headless runs need one of these to stop; a mode that ends by itself joins the list.
  bool endsByItself() const { return frames || screenshot() || autoplay; }
  int mapOrFirst() const { return map.value_or(0); }
};

}  // namespace shell
