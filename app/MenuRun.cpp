/*
 * Adds the start menu's options, carries them into the engine's configuration and plays the menu
 * autoplay. Configure has to run before the engine is created from that configuration, and Play
 * needs the finished engine.
 */
#include "MenuRun.h"

#include "content/GameApp.h"
#include "content/MenuAutoPlayer.h"

namespace shell {

// "--autoplay" is looked up by name, so it must already be on the app, or CLI11 throws.
void MenuRun::AddOptions(CLI::App& app, Options& o) {
  const CLI::Validator https(
      [](std::string& url) { return url.rfind("https://", 0) == 0 ? std::string() : "an https:// address, not \"" + url + "\""; },
      "HTTPS");
  app.add_option("--time-server", o.timeServer, "The daily gift's time endpoint, an https:// base address")
      ->check(https);
  app.add_option("--ca-file", o.caFile, "PEM file of one more certificate authority trusted for the time endpoint")
      ->check(CLI::ExistingFile);
  auto* claim = app.add_flag("--claim-gift", o.claimGift, "Autoplay in the start menu: claim the daily gift")
                    ->needs("--autoplay");
  app.add_flag("--free-coins", o.freeCoins, "Autoplay in the start menu: take one free-coins reward")
      ->needs("--autoplay")
      ->excludes(claim);
}

void MenuRun::Configure(const Options& o, game::AppConfig& config) {
  config.timeServer = o.timeServer;
  config.caFile = o.caFile;
  // Only ever switches the card on, so a choice already made for --double-coins survives.
  if (o.freeCoins) config.localAds = true;  // the advertisement card, watched to its end
}

// The two flags exclude each other, so claimGift alone decides.
int MenuRun::Play(const Options& o, engine::Engine& engine) {
  game::MenuAutoPlayer player(engine, o.claimGift ? game::MenuAutoPlayer::Reward::DailyGift
                                                  : game::MenuAutoPlayer::Reward::FreeCoins);
  player.headless = o.headless;
  return player.Run();
}

}  // namespace shell
