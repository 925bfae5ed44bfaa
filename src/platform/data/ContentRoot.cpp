/*
 * Picks the directory that data files are read from by probing candidates in order, and builds
 * paths below it. Folder() gathers the inputs from the running process; Choose() works only from
 * its arguments and the file system.
 */
#include "platform/data/ContentRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& folder) {
  std::error_code ec;
  // The error code overload reports an unreadable place as false instead of throwing, so the
  // search goes on.
  return !folder.empty() && fs::is_regular_file(folder / "settings.json", ec);
}

std::string BinaryFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // An empty result makes Choose skip both places beside the binary.
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

std::string ContentRoot::Choose(const std::string& binaryFolder, const std::string& sourceTree,
                                const std::string& environment) {
  std::vector<fs::path> candidates;
  if (!binaryFolder.empty()) {
    candidates.push_back(fs::path(binaryFolder) / ".." / "share" / "wobblix" / "content");
    candidates.push_back(fs::path(binaryFolder) / "content");
  }
  if (!sourceTree.empty()) candidates.push_back(fs::path(sourceTree) / "content");
  if (!environment.empty()) candidates.push_back(fs::path(environment));
  for (const fs::path& c : candidates)
    if (HoldsContent(c)) return c.lexically_normal().string();
  return sourceTree.empty() ? std::string("content") : (fs::path(sourceTree) / "content").string();
}

const std::string& ContentRoot::Folder() {
  // Set on the first call, so later changes to the environment have no effect.
  static const std::string folder = [] {
    const char* env = std::getenv("WOBBLIX_CONTENT");
    return Choose(BinaryFolder(), WOBBLIX_SOURCE_DIR, env ? env : "");
  }();
  return folder;
}

std::string ContentRoot::Path(std::string_view relative) {
  std::string path = Folder();
  // A root given as "/data/" would otherwise yield "/data//maps.json".
  if (!path.empty() && path.back() == '/') path.pop_back();
  return path + "/" + std::string(relative);
}

}  // namespace engine
