#pragma once
// The root of a screen-space widget tree. Widgets are laid out in canvas units: the reference
// resolution (1920x1080) scaled to the window. With the default Expand mode the whole reference
// area always fits (scale = min(width / 1920, height / 1080)) and the extra room goes to the
// longer side, so a widget anchored to a corner or an edge stays there on any window shape.
// Children draw in hierarchy order, later ones on top; canvases draw above the world in their
// sortingOrder, and hit testing goes topmost first.
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/WidgetLayout.h"

namespace engine {

class Graphic;

class Canvas : public Renderer {
 public:
  enum class ScaleMode : uint8_t { Expand, MatchWidthOrHeight, ConstantPixelSize };

  Canvas();
  ~Canvas() override;

  Vec2 referenceResolution{1920, 1080};
  ScaleMode scaleMode = ScaleMode::Expand;
  float matchWidthOrHeight = 0.5f;  // MatchWidthOrHeight: 0 width, 1 height

  // Window pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in canvas units (the window divided by scaleFactor).
  Vec2 size() const;

  void Draw(DrawList& list) override;

  // The topmost raycast target containing a window pixel, or null.
  Graphic* TopmostTargetAt(Vec2 screenPoint) const;

  // Every live canvas, in creation order.
  static const std::vector<Canvas*>& All();

 private:
  static std::vector<Canvas*>& Registry();
};

}  // namespace engine
