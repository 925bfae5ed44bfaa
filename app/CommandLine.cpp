/*
 * Turns argv into a checked Options in three steps that must run in order. AddOptions binds
 * options to fields of the struct, Parse fills those fields or ends the run, and Check judges them
 * together and settles the scene. Parse and Check share one convention: an empty result means
 * carry on, a value is the exit status. Check also writes to the Options, so sceneName is filled
 * in by the time it lets a run go on.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "HelpFormatter.h"
#include "NumberRules.h"
#include "SceneCatalog.h"
#include "content/GameContent.h"
#include "content/HomeScene.h"
#include "platform/render/RendererChoices.h"

namespace shell {
namespace {

// Bounds are compared as unsigned long long while the coins are stored in an int, so this top
// keeps an accepted value within the int.
constexpr unsigned long long kMaxInt = std::numeric_limits<int>::max();
constexpr double kDaySeconds = 86400;

// The highest index of a list: 41 items give 40. An empty list gives 0, because -1 cast to
// unsigned would become a huge upper bound.
unsigned long long LastIndex(int count) { return count > 0 ? static_cast<unsigned long long>(count - 1) : 0; }

// Works on its own copy, byte by byte. The lambda takes unsigned char because std::tolower is
// undefined for negative char values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A renderer the video library does not have is a mistake to say, not to quietly replace.
CLI::Validator KnownRenderer() {
  return CLI::Validator(
      [](std::string& name) -> std::string {
        // Asked for when an option's value is checked, not when the option is added. The
        // comparison is exact, so case matters here, unlike in --scene.
        const std::vector<std::string> choices = engine::RendererChoices();
        if (std::find(choices.begin(), choices.end(), name) != choices.end()) return "";
        std::string list;
        for (const std::string& c : choices) list += (list.empty() ? "" : ", ") + c;
        return "expected one of " + list + ", not \"" + name + "\"";
      },
      "");
}

}  // namespace

// CLI11 keeps references to the fields of o, so o must outlive the parse. An option that is not
// given leaves its field at the default from Options.
void CommandLine::AddOptions(CLI::App& app, Options& o) {
  app.formatter(std::make_shared<HelpFormatter>());
  app.set_version_flag("--version", "wobblix " WOBBLIX_VERSION, "Print the version and exit");
  app.add_flag("--headless", o.headless, "Run without a window on the simulated clock");
  app.add_option("--frames", o.frames, "Stop after this many frames")->check(WholeNumber(1, 1'000'000'000));
  app.add_option("--frame-rate", o.frameRate, "Simulated frames per second (headless)")->check(RealNumber(1, 10000));
  app.add_option("--seed", o.seed, "Seed of the random source")
      ->check(WholeNumber(0, std::numeric_limits<unsigned long long>::max()));
  app.add_option("--prefs", o.prefsPath, "Path of the saved-progress file")->check(NotEmpty());
  // The top is a function, so the map count is read when the value is checked rather than while
  // options are being added.
  app.add_option("--map", o.map, "Open the game scene straight on this map (0 is the first)")
      ->check(WholeNumber(0, [] { return LastIndex(game::GameContent::mapCount()); }));
  auto* shot = app.add_option("--screenshot", o.screenshotPath,
                              "Save the frame at --at seconds as a PNG, then exit")
                   ->check(NotEmpty());
  app.add_option("--at", o.screenshotAt,
                 "Seconds of the screenshot from the start of the run, unscaled by slow motion (default 0)")
      ->check(RealNumber(0, kDaySeconds))
      ->needs(shot);
  app.add_option("--scene", o.sceneName, "Scene to open (any case)")->check(NotEmpty());
  // The checks run in the order they are added, so an empty name gets its own message before the
  // renderer list is consulted.
  app.add_option("--renderer", o.rendererName, "SDL renderer of the window (e.g. software, opengl)")
      ->check(NotEmpty())
      ->check(KnownRenderer());
  app.add_option("--vehicle", o.vehicle, "Ride this vehicle, picked in the shop (bought first when locked)")
      ->check(NotEmpty());
  app.add_option("--coins", o.coins, "Start with this many coins in the wallet")->check(WholeNumber(0, kMaxInt));
  app.add_flag("--verbose", o.verbose, "Copy the game's log to standard error");
  app.add_flag("--frame-stats", o.frameStats,
               "At exit, print frame times and where they went as one JSON line on standard error");

  // The pointer is kept for needs() below: giving one of those options without --autoplay is a
  // parse error, so its value is not silently ignored. Other option groups find this flag by its
  // name.
  auto* autoplay = app.add_flag("--autoplay", o.autoplay, "Play games by itself and print one line of JSON per game");
  app.add_flag("--double-coins", o.doubleCoins,
               "Autoplay: double the coins of each scored game by watching the rewarded advertisement")
      ->needs(autoplay);
  app.add_option("--pose", o.pose, "Autoplay: the launch pose (0 is the first)")
      ->check(WholeNumber(0, [] { return LastIndex(game::GameContent::poseCount()); }))
      ->needs(autoplay);
  app.add_option("--ratio", o.ratio, "Autoplay: the charge of the power bar at release, 0 to 1")
      ->check(RealNumber(0, 1))
      ->needs(autoplay);
  app.add_option("--games", o.games, "Autoplay: how many games to play (default 1)")
      ->check(WholeNumber(1, 1'000'000))
      ->needs(autoplay);
  app.add_option("--eject-at", o.ejectAt, "Autoplay: press the eject button this many seconds after the launch")
      ->check(RealNumber(0, kDaySeconds))
      ->needs(autoplay);
}

// CLI11 reports every outcome but success by throwing. The help and version exceptions derive from
// ParseError, so their handlers must come first; otherwise --help would end as an error with
// status 2.
std::optional<int> CommandLine::Parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::printf("%s\n", e.what());
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "wobblix: %s (see wobblix --help)\n", e.what());
    return 2;
  }
  return std::nullopt;
}

// Call it only after Parse returned nothing, since it relies on single values being in range
// already.
std::optional<int> CommandLine::Check(Options& o) {
  // A run without a window goes on until something ends it.
  if (o.headless && !o.endsByItself())
    return Refuse("--headless needs --frames N, --screenshot PNG or --autoplay to know when to stop");

  // A map or a vehicle opens the game scene straight away.
  if (o.sceneName.empty()) {
    // The test is whether a map was given, not its value: --map 0 holds 0 and still opens the game
    // scene. AutoplayScene is not asked on this path, because an autoplay without --scene chooses
    // its scene itself.
    o.sceneName = o.map || !o.vehicle.empty() ? game::GameContent::kMainScene : "Home";
    return std::nullopt;
  }
  const std::vector<std::string> scenes = SceneCatalog::Names();
  for (const std::string& name : scenes)
    if (Lower(name) == Lower(o.sceneName)) {
      // The user's spelling gives way to the catalog's, so "HOME" becomes "Home" if that is the
      // listed name. AutoplayScene compares exactly and depends on this.
      o.sceneName = name;
      return AutoplayScene(o);
    }
  std::string list;
  for (const std::string& name : scenes) list += (list.empty() ? "" : ", ") + name;
  return Refuse("there is no scene \"" + o.sceneName + "\" (scenes: " + list + ")");
}

std::optional<int> CommandLine::AutoplayScene(const Options& o) {
  // Autoplay plays where it knows how: games in the game scene, a reward in the start menu. A
  // scene it would not play in is refused rather than quietly swapped for another.
  const std::string main = game::GameContent::kMainScene, home = game::HomeScene::kName;
  if (o.menuAutoplay() && o.sceneName != home)
    return Refuse("--claim-gift and --free-coins play in \"" + home + "\", not in \"" + o.sceneName + "\"");
  // A menu autoplay that gets this far is already in its own scene. What remains below is a plain
  // autoplay outside the game scene, with a separate message for the start menu because two flags
  // make that scene playable.
  if (!o.autoplay || o.menuAutoplay() || o.sceneName == main) return std::nullopt;
  if (o.sceneName == home)
    return Refuse("--autoplay in \"" + home + "\" needs --claim-gift or --free-coins; without --scene it plays games");
  return Refuse("--autoplay plays games in \"" + main + "\", not in \"" + o.sceneName + "\"");
}

int CommandLine::Refuse(const std::string& line) {
  std::fprintf(stderr, "wobblix: %s\n", line.c_str());
  return 2;
}

}  // namespace shell
