#pragma once
// The map list's small replay buttons: one on each map with a best game kept
// (replays/best-mapN.wbx beside the saved progress). Pressing it opens the replay viewer over the
// list on that file, its sprites made from the keys its picture names; Back closes the viewer and
// the list is there again. A file that cannot be read is told to the player in one line.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ReplayViewer;

class BestReplayButtons : public engine::Component {
 public:
  static constexpr const char* kButtonName = "Replay";

  // The entry's button when its map has a best replay (before the entry's lock, which covers
  // it while the map is not owned). It opens the replay through the component on the panel.
  static void AddButton(engine::GameObject& entry, int map);

  // Opens the viewer on the map's best replay; false (the player told why) when it cannot.
  bool Open(int map);
  bool viewerOpen() const { return static_cast<bool>(viewer_); }

 private:
  engine::Ref<ReplayViewer> viewer_;
};

}  // namespace game
