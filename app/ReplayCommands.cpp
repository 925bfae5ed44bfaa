#include "ReplayCommands.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "content/GameApp.h"
#include "content/ReplaySupport.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/ReplayVerifier.h"

namespace app {
namespace {
int Refuse(const std::string& why) {
  std::fprintf(stderr, "wobblix: %s\n", why.c_str());
  return 2;
}

int Verify(const std::string& path) {
  engine::ReplayFile file;
  std::string why;
  if (!game::ReplaySupport::LoadRunnable(path, file, why)) return Refuse(why);
  engine::ReplayVerdict verdict;
  if (!engine::VerifyReplay(file, game::ReplaySupport::RunHooks(), verdict, why))
    return Refuse("the replay " + path + " cannot be used: " + why);
  std::printf("%s\n", verdict.ToJson().c_str());
  std::fflush(stdout);
  return verdict.match ? 0 : 1;
}
// Shows the replay in a window until Back (or the window is closed).
int Watch(const std::string& path, bool headless) {
  engine::ReplayFile file;
  std::string why;
  if (!game::ReplaySupport::LoadRunnable(path, file, why)) return Refuse(why);
  if (file.states.empty()) return Refuse("the replay " + path + " holds no picture to show");
  if (!game::ReplaySupport::MakeSprites(file, why)) return Refuse("the replay " + path + " cannot be used: " + why);
  engine::Prefs::OpenInMemory();
  game::AppConfig config;
  config.display = headless ? game::AppConfig::Display::Headless : game::AppConfig::Display::Window;
  config.realClock = !headless;
  config.soundDevice = !headless;
  auto eng = game::GameApp::CreateEngine(config);
  if (!eng) return 1;
  game::ReplaySupport::RegisterViewerScene(*eng, file);
  eng->LoadSceneNow(game::ReplaySupport::kViewerScene);
  eng->Run(headless ? 60 : -1);
  return 0;
}
}  // namespace

void ReplayOptions::Add(CLI::App& cli) {
  auto* rec = cli.add_option("--record", record, "Autoplay: write each game's replay to this file "
                                                 "(with --games, the game number goes before the extension)");
  rec->needs("--autoplay");
  cli.add_option("--verify-replay", verify,
                 "Rerun a replay headless and print whether it comes out the same, as one line of JSON");
  auto* view = cli.add_option("--replay", replay, "Watch a replay");
  auto* out = cli.add_option("--export", exportPath, "With --replay: render it into this animated GIF");
  out->needs(view);
  cli.add_option("--from", from, "Export: start at this many seconds of the replay")->needs(out)->check(CLI::NonNegativeNumber);
  cli.add_option("--to", to, "Export: stop at this many seconds of the replay")->needs(out)->check(CLI::NonNegativeNumber);
  cli.add_option("--speed", speed, "Export: playing speed (1 is as played)")->needs(out)->check(CLI::Range(1.0 / 16, 16.0));
  cli.add_option("--width", width, "Export: picture width in pixels")->needs(out)->check(CLI::Range(64, 1920));
}

int ReplayOptions::Run(bool headless) const {
  if (!verify.empty()) return Verify(verify);
  if (!exportPath.empty()) return Refuse("--export is not available in this build yet");
  return Watch(replay, headless);
}

bool ReplayOptions::SaveGame(engine::Engine& engine, int game, int games) const {
  if (record.empty()) return true;
  auto* rec = engine.GetSystem<engine::ReplayRecorder>();
  if (!rec || !rec->lastGame()) {
    std::fprintf(stderr, "wobblix: game %d left no replay to write\n", game + 1);
    return false;
  }
  std::string path = record;
  if (games > 1) {
    const std::filesystem::path p(record);
    path = (p.parent_path() / (p.stem().string() + "-" + std::to_string(game + 1) + p.extension().string())).string();
  }
  std::string why;
  if (!rec->lastGame()->Save(path, why)) {
    std::fprintf(stderr, "wobblix: %s\n", why.c_str());
    return false;
  }
  return true;
}

}  // namespace app
