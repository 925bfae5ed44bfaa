#pragma once
// One rule for where every data file of the game is found (maps, vehicles, tuning, settings,
// audio recipes): the first folder of these that holds settings.json is the content root.
//   1. beside the installed binary: <bin>/../share/wobblix/content (what `cmake --install`
//      lays out), or <bin>/content;
//   2. the source tree the binary was built from (a build tree runs as it is);
//   3. $WOBBLIX_CONTENT.
// When none holds it, the source tree's folder is named, so the first file read says clearly
// what is missing.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentRoot {
 public:
  // The content root of this run (found once).
  static const std::string& Folder();
  // A file below the content root, e.g. Path("maps.json"), Path("audio").
  static std::string Path(std::string_view relative);

  // The rule itself, on given places (empty ones are skipped).
  static std::string Choose(const std::string& binaryFolder, const std::string& sourceTree,
                            const std::string& environment);
};

}  // namespace engine
