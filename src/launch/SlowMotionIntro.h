#pragma once
// The menu intro's slow motion: on request it all but stops time, shakes the camera and shows a
// panel; a later call moves it to a second, slightly faster phase. It never returns to normal
// speed by itself.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace game {

class SlowMotionIntro : public engine::Component {
 public:
  static engine::Ref<SlowMotionIntro> Instance;  // published when the scene starts

  float duration = 0.5f;   // shake length (scaled seconds) and the wait of delay (real seconds)
  float magnitude = 0.3f;  // largest camera offset of the shake, world units
  // The panel shown when the slow motion starts: a panel animator, asked to "show" by name.
  engine::Ref<engine::Component> anim;
  bool locked = false;  // time scale 0.001
  bool slow = false;    // second phase, time scale 0.002

  SlowMotionIntro();
  void Start() override;
  void Update() override;

  void startSlow();
  engine::Coroutine delay();

 private:
  engine::Coroutine Shake();
};

}  // namespace game
