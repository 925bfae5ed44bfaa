/*
 * Places the log beside the saved progress and starts it for this run: the echo to standard error
 * is set first, then the folder and file, then a stamped opening line.
 */
#include "GameLog.h"

#include <ctime>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/prefs/PreferenceStore.h"

namespace shell {

// Only the folder of the store counts: "saves/a.db" gives "saves/wobblix.log".
std::string GameLog::Path(const std::string& prefsPath) {
  const std::filesystem::path store = prefsPath.empty() ? engine::PreferenceStore::DefaultPath() : prefsPath;
  return (store.parent_path() / "wobblix.log").string();
}

void GameLog::Open(bool verbose, const std::string& prefsPath) {
  engine::Debug::SetQuiet(!verbose);
  const std::string path = Path(prefsPath);
  std::error_code ec;
  // The error_code form reports failure without throwing.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  engine::Debug::SetLogFile(path);  // an unwritable folder simply means no log file
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  engine::Debug::Log(std::string("---- wobblix " WOBBLIX_VERSION " started ") + stamp);
}

}  // namespace shell
