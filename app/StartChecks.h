#pragma once
// What is checked before anything is opened, so a mistake costs one line and nothing is moved
// or half-run: a display for the window, a saved-progress path that is a file, a screenshot
// path that can be written.
#include <optional>

#include "Options.h"

namespace shell {

class StartChecks {
 public:
  // The exit status of the first check that fails (its one line printed), or nothing.
  static std::optional<int> Run(const Options& options);
  // The saved-progress file this run opens ("" when it keeps progress in memory).
  static std::string PrefsPath(const Options& options);

 private:
  static std::optional<int> Display(const Options& options);
  static std::optional<int> PrefsFile(const Options& options);
  static std::optional<int> ScreenshotFile(const Options& options);
};

}  // namespace shell
