#pragma once
// Feeds the pointer to the widgets once a frame (after LateUpdate, with this frame's input):
// finds the topmost raycast target under the pointer, the button that owns it, and reports
// hover, press, release and click to it.
#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Button;
class GameObject;
class Graphic;

class UISystem final : public EngineSystem {
 public:
  int order() const override { return -100; }  // before animators react to the same frame
  void AfterLateUpdate(float dt) override;

  // The topmost raycast-target graphic under a window pixel, or null.
  static Graphic* GraphicAt(Vec2 screenPoint);
  // The active, enabled button that owns that graphic (itself or an ancestor), or null.
  static Button* ButtonAt(Vec2 screenPoint);

 private:
  Ref<Button> pressed_;
  Ref<Button> hovered_;
};

}  // namespace engine
