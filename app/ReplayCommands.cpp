/*
 * Carries out the replay commands, which rerun, show or export a recorded game, and writes the
 * replays that autoplay records. ReplayOptions::Run picks one command from the paths given, and
 * each loads its file before anything else. Their statuses agree: 0 for success, 1 when no engine
 * could be made or a rerun differs, 2 for a refusal explained in one line. Watching and exporting
 * share a setup order: replay, sprites, store in memory, engine, viewer scene.
 */
#include "ReplayCommands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "content/GameApp.h"
#include "content/ReplaySupport.h"
#include "content/ReplayViewer.h"
#include "content/ReplayViewerBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/replay/GifWriter.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/ReplayVerifier.h"

namespace shell {
namespace {
int Refuse(const std::string& why) {
  std::fprintf(stderr, "wobblix: %s\n", why.c_str());
  return 2;
}

// A replay that cannot be loaded or rerun gives 2 and prints no verdict. Once it has been rerun,
// the verdict goes to standard output whether or not it matches, and the status tells the two
// apart.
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
  // The viewer gets a store in memory, so the player's saved progress is not opened for it.
  engine::Prefs::OpenInMemory();
  game::AppConfig config;
  config.display = headless ? game::AppConfig::Display::Headless : game::AppConfig::Display::Window;
  config.realClock = !headless;
  config.soundDevice = !headless;
  auto eng = game::GameApp::CreateEngine(config);
  if (!eng) return 1;
  game::ReplaySupport::RegisterViewerScene(*eng, file);
  eng->LoadSceneNow(game::ReplaySupport::kViewerScene);
  // -1 sets no frame limit. A headless viewer has nobody to press Back, so it stops after 60
  // frames.
  eng->Run(headless ? 60 : -1);
  return 0;
}
// Renders the replay offscreen, 20 pictures a second of the export, into an animated GIF.
int Export(const ReplayOptions& o) {
  engine::ReplayFile file;
  std::string why;
  if (!game::ReplaySupport::LoadRunnable(o.replay, file, why)) return Refuse(why);
  if (file.states.empty()) return Refuse("the replay " + o.replay + " holds no picture to export");
  if (!game::ReplaySupport::MakeSprites(file, why)) return Refuse("the replay " + o.replay + " cannot be used: " + why);
  engine::Prefs::OpenInMemory();
  game::AppConfig config;
  config.display = game::AppConfig::Display::Offscreen;
  auto eng = game::GameApp::CreateEngine(config);
  if (!eng) return 1;
  // Clearing the lowest bit makes both sides even, and the height follows 16:9. A width of 130
  // gives 130 * 9 / 16 = 73, which becomes 72.
  const int width = o.width & ~1, height = (o.width * 9 / 16) & ~1;
  auto* render = eng->GetSystem<engine::RenderSystem>();
  render->SetScreenSize(width, height);
  game::ReplaySupport::RegisterViewerScene(*eng, file);
  eng->LoadSceneNow(game::ReplaySupport::kViewerScene);
  engine::GameObject* root = engine::GameObject::Find(game::ReplayViewerBuilder::kRootName);
  game::ReplayViewer* viewer = root ? root->GetComponent<game::ReplayViewer>() : nullptr;
  if (!viewer) return Refuse("the replay " + o.replay + " holds no picture to export");
  root->FindChild("Controls")->SetActive(false);  // the picture alone
  engine::ReplayPlayback& playback = *viewer->playback;
  // Paused so that the position of each picture comes from Seek in the loop.
  playback.Pause();
  // The check on --to refuses negative numbers, so a negative value here means it was not given,
  // and the export runs to the end of the replay.
  const double end = o.to < 0 ? playback.duration() : std::min(o.to, playback.duration());
  // A start past the end is pulled back to it. The length is then zero, and the minimum of one
  // picture below still applies.
  const double start = std::min(o.from, end);
  constexpr int kDelay = 5;  // hundredths of a second a picture
  // Replay seconds between two pictures: 0.05 at speed 1, 0.1 at speed 2. The range on --speed
  // keeps it above zero, which the division below needs.
  const double step = kDelay / 100.0 * o.speed;
  // Three seconds at speed 2 make 3 / 0.1 = 30 pictures, the last one at 2.9 s. Taking off 1e-9
  // keeps a quotient a hair above 30 from rounding up to 31.
  const int pictures = std::max(1, static_cast<int>(std::ceil((end - start) / step - 1e-9)));
  engine::GifWriter gif;
  // Opened only after the replay has passed its checks, so a replay refused above does not touch
  // the output path.
  if (!gif.Open(o.exportPath, width, height, why)) return Refuse(why);
  // A terminal sees the count go up in place; a log or a pipe gets one line at the end.
  const bool terminal = ::isatty(::fileno(stderr)) == 1;
  for (int i = 0; i < pictures; ++i) {
    // Computed from i each time rather than added up, so rounding errors do not grow over a long
    // export.
    playback.Seek(start + i * step);
    // The request must precede RunFrame, which draws the picture that is read back next.
    render->RequestCapture();
    eng->RunFrame();
    if (render->capturedFrame().empty()) return Refuse("the offscreen picture could not be read");
    if (!gif.AddFrame(render->capturedFrame(), kDelay, why)) return Refuse(why);
    if (terminal)
      std::fprintf(stderr, "\rwobblix: exporting %s: picture %d of %d", o.exportPath.c_str(), i + 1, pictures);
  }
  if (terminal) std::fprintf(stderr, "\n");
  // Closing can fail as well, so success is reported only after it.
  if (!gif.Close(why)) return Refuse(why);
  if (!terminal) std::fprintf(stderr, "wobblix: exported %s: %d pictures\n", o.exportPath.c_str(), pictures);
  return 0;
}
}  // namespace

// Needs --autoplay and --screenshot on the app already, since they are looked up by name. The
// parser keeps references to this object and to record, so both must outlive the parse.
void ReplayOptions::Add(CLI::App& cli, std::string& record) {
  auto* rec = cli.add_option("--record", record, "Autoplay: write each game's replay to this file "
                                                 "(with --games, the game number goes before the extension)");
  rec->needs("--autoplay");
  auto* check = cli.add_option("--verify-replay", verify,
                                "Rerun a replay headless and print whether it comes out the same, as one line of JSON");
  auto* view = cli.add_option("--replay", replay, "Watch a replay");
  // The replay commands run a loop of their own that takes no timed screenshot: say so at once
  // rather than leave the viewer open for ever.
  check->excludes("--screenshot");
  view->excludes("--screenshot");
  // The needs form a chain: --from, --to, --speed and --width need --export, which needs --replay.
  // Export can therefore count on a replay path.
  auto* out = cli.add_option("--export", exportPath, "With --replay: render it into this animated GIF");
  out->needs(view);
  cli.add_option("--from", from, "Export: start at this many seconds of the replay")->needs(out)->check(CLI::NonNegativeNumber);
  cli.add_option("--to", to, "Export: stop at this many seconds of the replay")->needs(out)->check(CLI::NonNegativeNumber);
  cli.add_option("--speed", speed, "Export: playing speed (1 is as played)")->needs(out)->check(CLI::Range(1.0 / 16, 16.0));
  cli.add_option("--width", width, "Export: picture width in pixels")->needs(out)->check(CLI::Range(64, 1920));
}

// Expects --verify-replay or --replay to have been given. Verification comes first, then export,
// and watching is what remains; headless matters only to watching.
int ReplayOptions::Run(bool headless) const {
  if (!verify.empty()) return Verify(verify);
  if (!exportPath.empty()) return Export(*this);
  return Watch(replay, headless);
}

// game counts from 0 and messages show it from 1. No record path means nothing was asked for,
// which counts as success.
bool SaveRecordedGame(engine::Engine& engine, const std::string& record, int game, int games) {
  if (record.empty()) return true;
  auto* rec = engine.GetSystem<engine::ReplayRecorder>();
  if (!rec || !rec->lastGame()) {
    std::fprintf(stderr, "wobblix: game %d left no replay to write\n", game + 1);
    return false;
  }
  std::string path = record;
  if (games > 1) {
    const std::filesystem::path p(record);
    // Of three games recorded to "out/run.wbx", the first goes to "out/run-1.wbx". Without the
    // number they would all share one path.
    path = (p.parent_path() / (p.stem().string() + "-" + std::to_string(game + 1) + p.extension().string())).string();
  }
  std::string why;
  if (!rec->lastGame()->Save(path, why)) {
    std::fprintf(stderr, "wobblix: %s\n", why.c_str());
    return false;
  }
  return true;
}

}  // namespace shell
