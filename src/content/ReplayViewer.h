#pragma once
// The replay viewer's controls: play and pause, seven speeds (1/16 to 4), frame steps both
// ways, a scrub bar that jumps anywhere (backwards too) with the bone breaks marked on it, a free
// camera (drag to pan, wheel or a two-finger pinch about the pointer, the zoom buttons about the
// middle, FOLLOW to go back to the dummy), and the slow
// motion shown as played or removed. Keys: Space play/pause, Left/Right step, Up/Down speed,
// F follow, S slow motion, Escape back. Sounds play with the picture up to twice the speed; the music
// of the screen beneath is silent meanwhile. Back closes the viewer (what lies under it comes back).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/replay/ReplayPlayback.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
class ReplayView;
}  // namespace engine

namespace game {

class ReplayViewer : public engine::Component {
 public:
  std::unique_ptr<engine::ReplayPlayback> playback;
  engine::Ref<engine::ReplayView> view;
  engine::Ref<engine::Text> timeLabel, speedLabel, slowLabel, scoreLabel, playLabel;
  engine::Ref<engine::Image> barFill;
  engine::Ref<engine::GameObject> bar;
  engine::Ref<engine::AudioSource> sound;  // plays the recorded sounds with the picture
  std::function<void()> onBack;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void TogglePlay();
  void Slower();
  void Faster();
  void StepBack();
  void StepForward();
  void FollowDummy();
  void ToggleSlowMotion();
  void ZoomIn();
  void ZoomOut();
  void Back();

 private:
  void Refresh();
  void Pinch();
  enum class Drag { None, Pan, Scrub } drag_ = Drag::None;
  engine::Vec2 last_{};
  // Two fingers: their ids, how far apart and where between them they were a frame ago.
  int64_t pinchFingers_[2] = {};
  float pinchSpan_ = 0;
  engine::Vec2 pinchMiddle_{};
  bool pinching_ = false;
  // The music of the screen beneath, silenced while the replay's own sounds play.
  std::vector<std::pair<engine::Ref<engine::AudioSource>, float>> hushed_;
};

}  // namespace game
