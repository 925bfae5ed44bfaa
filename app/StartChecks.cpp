#include "StartChecks.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "platform/prefs/PreferenceStore.h"

namespace shell {
namespace fs = std::filesystem;

namespace {
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
}  // namespace

std::optional<int> StartChecks::Run(const Options& options) {
  if (auto status = Display(options)) return status;
  if (auto status = PrefsFile(options)) return status;
  return ScreenshotFile(options);
}

std::optional<int> StartChecks::Display(const Options& options) {
  // Without a display the video library would quietly fall back to drawing off screen: a
  // window nobody sees, running for ever. A driver chosen by hand is the user's business.
  if (options.headless || Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER")) return std::nullopt;
  std::fprintf(stderr, "wobblix: no display: set DISPLAY or use --headless\n");
  return 1;
}

std::string StartChecks::PrefsPath(const Options& options) {
  if (!options.prefsPath.empty()) return options.prefsPath;
  // Autoplay keeps nothing between runs unless given a file, so equal runs print equal lines.
  return options.autoplay ? "" : engine::PreferenceStore::DefaultPath();
}

std::optional<int> StartChecks::PrefsFile(const Options& options) {
  const std::string path = PrefsPath(options);
  if (path.empty()) return std::nullopt;
  // Only a file that fails as a database is moved aside; anything else is the user's own.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status) || fs::is_regular_file(status)) return std::nullopt;
  const char* what = fs::is_directory(status) ? "a directory" : "not a regular file";
  return CommandLine::Refuse("the saved-progress path " + path + " is " + what +
                             "; name a file with --prefs PATH");
}

std::optional<int> StartChecks::ScreenshotFile(const Options& options) {
  if (!options.screenshot()) return std::nullopt;
  const fs::path path = options.screenshotPath;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  std::string problem;
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status))
      problem = "it is not a regular file";
    else if (access(path.c_str(), W_OK) != 0)
      problem = "it is not writable";
  } else {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(dir, ec))
      problem = "there is no directory " + dir.string();
    else if (access(dir.c_str(), W_OK | X_OK) != 0)
      problem = "the directory " + dir.string() + " is not writable";
  }
  if (problem.empty()) return std::nullopt;
  return CommandLine::Refuse("cannot save the screenshot to " + path.string() + ": " + problem);
}

}  // namespace shell
