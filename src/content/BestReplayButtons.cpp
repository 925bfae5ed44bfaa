/*
 * Puts a play button on the entry of each map that has a kept best game; a press loads that game's
 * file, makes its sprites and builds the viewer. Each step after loading runs only while no reason
 * for failure has been noted, so the first failure is the one logged and shown.
 */
#include "content/BestReplayButtons.h"

#include <cctype>

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "content/KeptReplays.h"
#include "content/ReplaySupport.h"
#include "content/ReplayViewer.h"
#include "content/ReplayViewerBuilder.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/replay/ReplayFile.h"
#include "platform/services/Services.h"

namespace game {

void BestReplayButtons::AddButton(engine::GameObject& entry, int map) {
  if (!KeptReplays::HasBest(map)) return;
  // In the picture's top right corner.
  engine::Button* b = flowui::ButtonWidget(&entry, kButtonName, flowart::kInk, flowart::IconPlay(), "", {1, 1},
                                           {-22, -22}, {84, 72});
  engine::Ref<engine::GameObject> from(&entry);
  b->onClick.AddListener([from, map] {
    // The component is looked up at the press, not when the button is made, so a tap does nothing
    // when the entry is gone or has no such parent.
    if (BestReplayButtons* owner = from ? from->GetComponentInParent<BestReplayButtons>() : nullptr) owner->Open(map);
  });
}

bool BestReplayButtons::Open(int map) {
  // A press while the viewer is up counts as success and builds no second one.
  if (viewer_) return true;
  const std::string path = KeptReplays::BestPath(map);
  engine::ReplayFile file;
  engine::ReplayFile::LoadError error;
  std::string why;
  // The picture is what is shown, so a best kept by an earlier build of the game shows too.
  const bool loaded = engine::ReplayFile::Load(path, file, error, why);
  if (loaded && file.states.empty()) why = "the replay " + path + " holds no picture to show";
  if (loaded && why.empty() && !ReplaySupport::MakeSprites(file, why)) why = "the replay " + path + " cannot be used: " + why;
  if (why.empty()) {
    engine::Ref<BestReplayButtons> self(this);
    viewer_ = ReplayViewerBuilder::Build(file, [self] {
      if (self && self->viewer_) engine::Object::Destroy(&self->viewer_->gameObject());
    });
    if (!viewer_) why = "the replay " + path + " cannot be used: its picture is damaged";
  }
  if (why.empty()) return true;
  // The text is not empty here, so it has a first character; the unsigned cast keeps toupper
  // defined for bytes above 127.
  why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
  engine::Debug::Log("replays: " + why);
  engine::Services::dialog().Show("Replay", why + ".");
  return false;
}

}  // namespace game
