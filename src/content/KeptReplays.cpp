/*
 * Derives the replay paths from where the saved progress lies and writes a finished game to them.
 * An empty Folder() means that keeping is off, and the paths built on it are then empty as well.
 */
#include "content/KeptReplays.h"

#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/replay/ReplayFile.h"

namespace game {

std::string KeptReplays::Folder() {
  if (!engine::Prefs::IsOpen() || !engine::Prefs::Store().persistent()) return "";
  const std::filesystem::path store(engine::Prefs::Store().path());
  return (store.parent_path() / "replays").string();
}

std::string KeptReplays::LatestPath() {
  const std::string f = Folder();
  return f.empty() ? "" : f + "/latest.wbx";
}

std::string KeptReplays::BestPath(int map) {
  const std::string f = Folder();
  return f.empty() ? "" : f + "/best-map" + std::to_string(map) + ".wbx";
}

// The error_code overload makes a file system error count as "no best" instead of throwing.
bool KeptReplays::HasBest(int map) {
  const std::string p = BestPath(map);
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

bool KeptReplays::Keep(const engine::ReplayFile& file, int map) {
  // Having nowhere to keep the game is not a failure, so callers see false only for a failed
  // write.
  if (Folder().empty()) return true;
  bool ok = true;
  std::string why;
  const std::vector<uint8_t> bytes = file.Encode();  // packed once for both files
  if (!engine::ReplayFile::SaveBytes(LatestPath(), bytes, why)) {
    engine::Debug::Log("replays: " + why);
    // Only noted, so the best is still tried after the latest has failed.
    ok = false;
  }
  engine::ReplayFile best;
  engine::ReplayFile::LoadError error;
  std::string unused;
  const bool haveBest = engine::ReplayFile::Load(BestPath(map), best, error, unused);
  // A tie keeps the older game: with a best of 500, a result of 500 changes nothing and 501
  // replaces it.
  if (!haveBest || file.header.result > best.header.result) {
    if (!engine::ReplayFile::SaveBytes(BestPath(map), bytes, why)) {
      engine::Debug::Log("replays: " + why);
      ok = false;
    }
  }
  return ok;
}

}  // namespace game
