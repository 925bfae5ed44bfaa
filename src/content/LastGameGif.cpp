#include "content/LastGameGif.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <unistd.h>

#include "content/GameReplayWatch.h"
#include "content/KeptReplays.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayPlayback.h"
#include "platform/services/ChildProcess.h"
#include "platform/services/LocalShareService.h"
#include "platform/services/Services.h"
#include "platform/services/WidgetMessageView.h"

namespace game {
namespace fs = std::filesystem;

std::string LastGameGif::program = engine::ChildProcess::ThisProgram();

namespace {
// One export at a time, for the whole run: it outlives the menu that started it.
struct Export {
  engine::ChildProcess process;
  std::string part, path, errors;
  ~Export() {
    if (!process.running()) return;
    process.Stop();  // no half-made GIF is left behind
    std::error_code ec;
    fs::remove(part, ec);
    fs::remove(errors, ec);
  }
  // An ended export: the GIF takes its name when it is whole. True when it did.
  bool NameIfWhole(int status) const {
    std::error_code ec;
    if (status != 0 || fs::file_size(part, ec) == 0 || ec) return false;
    fs::rename(part, path, ec);
    return !ec;
  }
};
std::unique_ptr<Export>& Current() {
  static std::unique_ptr<Export> current;
  return current;
}

// The end of an export, until the player has been told.
std::string& Untold() {
  static std::string message;
  return message;
}

std::string NewGifPath() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  localtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  return (fs::path(engine::LocalShareService::PicturesFolder()) / ("wobblix-crash-" + std::string(stamp) + ".gif")).string();
}

// The seconds of the replay to export: around the first broken bone, else the end.
bool CrashWindow(const engine::ReplayFile& file, double& from, double& to) {
  engine::ReplayPlayback playback;
  if (!playback.Open(file.states) || playback.duration() <= 0) return false;
  const double end = playback.duration();
  double crash = std::max(0.0, end - LastGameGif::kAfter);
  for (const engine::ReplayPlayback::Mark& m : playback.marks())
    if (m.kind == GameReplayWatch::kBoneBreakMark) {
      crash = playback.TimeOf(m.frame);
      break;
    }
  from = std::max(0.0, crash - LastGameGif::kBefore);
  to = std::min(end, crash + LastGameGif::kAfter);
  return to > from;
}

std::string LastLine(const std::string& path) {
  std::ifstream in(path);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  const std::string prefix = "wobblix: ";
  return last.rfind(prefix, 0) == 0 ? last.substr(prefix.size()) : last;
}
}  // namespace

bool LastGameGif::making() { return Current() && Current()->process.running(); }

std::string LastGameGif::Begin() {
  if (making()) return "The last game's GIF is still being saved as " + Current()->path + ".";
  const std::string latest = KeptReplays::LatestPath();
  std::error_code ec;
  if (latest.empty() || !fs::is_regular_file(latest, ec)) return "";
  engine::ReplayFile file;
  engine::ReplayFile::LoadError error;
  std::string why;
  double from = 0, to = 0;
  if (!engine::ReplayFile::Load(latest, file, error, why) || !CrashWindow(file, from, to)) {
    engine::Debug::Log("share: no GIF of the last game: " + (why.empty() ? "its replay holds no picture" : why));
    return "";
  }
  auto job = std::make_unique<Export>();
  job->path = NewGifPath();
  job->part = job->path + ".part";
  job->errors = (fs::temp_directory_path() / ("wobblix-gif-" + std::to_string(::getpid()) + ".log")).string();
  fs::create_directories(fs::path(job->path).parent_path(), ec);
  char fromText[32], toText[32];
  std::snprintf(fromText, sizeof fromText, "%.3f", from);
  std::snprintf(toText, sizeof toText, "%.3f", to);
  if (!job->process.Start(program,
                          {"--replay", latest, "--export", job->part, "--from", fromText, "--to", toText, "--width",
                           std::to_string(kWidth)},
                          job->errors, why)) {
    engine::Debug::Log("share: no GIF of the last game: " + why);
    return "The last game's GIF could not be made: " + why + ".";
  }
  Current() = std::move(job);
  return "The last game's crash is being saved as a GIF: " + Current()->path + ".";
}

void LastGameGif::Update() {
  int status = 0;
  if (Current() && Current()->process.Ended(status)) {
    // Done: the GIF takes its name at once, whether or not the player is told yet.
    std::unique_ptr<Export> done = std::move(Current());
    std::error_code ec;
    if (done->NameIfWhole(status)) {
      Untold() = "The GIF of the last game is saved as " + done->path + ".";
    } else {
      const std::string why = LastLine(done->errors);
      Untold() = "Failed to save the last game's GIF: " + (why.empty() ? "the export stopped" : why);
      fs::remove(done->part, ec);
    }
    fs::remove(done->errors, ec);
    engine::Debug::Log(Untold());
  }
  // A dialog drawn in the game (the share's result) is read to its end first.
  if (Untold().empty() || engine::GameObject::Find(engine::WidgetMessageView::kRootName)) return;
  engine::Services::dialog().Show("Result", Untold());
  Untold().clear();
}

void LastGameGif::FinishAtExit() {
  std::unique_ptr<Export> job = std::move(Current());
  if (!job) return;
  int status = -1;
  bool ended = false;
  const auto until = std::chrono::steady_clock::now() + kExitWait;
  while (!(ended = job->process.Ended(status)) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::error_code ec;
  if (ended && !job->NameIfWhole(status)) fs::remove(job->part, ec);
  if (ended) fs::remove(job->errors, ec);
  // One that has not ended by then is stopped, and its half-made file removed, as it goes.
}

}  // namespace game
