#pragma once
// Builds the replay viewer over whatever the scene shows: the picture, the controls and the
// scrub bar with its marks, on a canvas above the game's panels. Null when the replay holds no
// picture (its state stream is empty or damaged).
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
struct ReplayFile;
}  // namespace engine

namespace game {

class ReplayViewer;

struct ReplayViewerBuilder {
  static constexpr const char* kRootName = "ReplayViewer";
  static ReplayViewer* Build(const engine::ReplayFile& file, std::function<void()> onBack);
};

}  // namespace game
