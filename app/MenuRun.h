#pragma once
// The start menu's own part of the command line: the daily gift's time endpoint
// (--time-server, --ca-file) and the menu autoplay (--autoplay --claim-gift / --free-coins),
// which opens "Home" instead of a game.
#include <CLI/CLI.hpp>

#include "Options.h"

namespace engine {
class Engine;
}
namespace game {
struct AppConfig;
}

namespace shell {

class MenuRun {
 public:
  static void AddOptions(CLI::App& app, Options& options);
  // The time endpoint and the advertisement card the menu autoplay watches.
  static void Configure(const Options& options, game::AppConfig& config);
  // Claims the gift or the free coins in "Home" and reports them: 0, or 1 when unavailable.
  static int Play(const Options& options, engine::Engine& engine);
};

}  // namespace shell
