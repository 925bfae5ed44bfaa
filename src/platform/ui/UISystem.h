#pragma once
// Feeds the pointer to the widgets once a frame (after LateUpdate, with this frame's input):
// finds the topmost raycast target under the pointer, the button that owns it, and reports
// hover, press, release and click to it. The hover test is redone only when the pointer moved,
// the window changed size or a canvas's tree changed (moved, built, activated, enabled).
#include <cstdint>
#include <vector>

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
  // What the hover test's answer depends on.
  struct CanvasState {
    const void* canvas;
    bool active;
    int sortingOrder;
    uint64_t version;
    bool operator==(const CanvasState&) const = default;
  };
  struct HoverInputs {
    Vec2 pointer{};
    int width = 0, height = 0;
    std::vector<CanvasState> canvases;
    bool operator==(const HoverInputs&) const = default;
  };
  Button* HoverTarget(Vec2 pointer);

  Ref<Button> pressed_;
  Ref<Button> hovered_;
  HoverInputs hoverInputs_, scratch_;
  bool hoverKnown_ = false;
  Ref<Button> hoverAnswer_;
};

}  // namespace engine
