#pragma once
// The placement of one widget, and how a child's placement follows from its parent's. A layout
// maps the widget's own coordinates (canvas units, origin at its pivot, y up) to the canvas:
// canvasPoint = origin + local * scale.
#include "platform/core/Math.h"
#include "platform/ui/ScreenRect.h"

namespace engine {

class GameObject;
class Canvas;

struct WidgetLayout {
  Vec2 origin{};       // the pivot, in canvas units from the canvas's lower-left corner
  Vec2 scale{1, 1};    // accumulated local scale
  Vec2 rectMin{};      // own rectangle in own coordinates
  Vec2 rectSize{};
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;  // accumulated degrees (drawing only)

  // The canvas's own layout: its whole area.
  static WidgetLayout ForCanvas(const Canvas& canvas);
  // A child object's layout inside this one (`pressOffset` sinks a pressed button's face).
  WidgetLayout Child(const GameObject& child, Vec2 pressOffset = {}) const;

  // The rectangle in canvas units and in window pixels.
  Vec2 canvasMin() const;
  Vec2 canvasSize() const;
  ScreenRect ToScreen(float canvasScale, float screenHeight) const;
  Vec2 PivotOnScreen(float canvasScale, float screenHeight) const;
};

// The layout of a widget object found by walking up to its canvas (null canvas: not on one).
WidgetLayout LayoutOf(const GameObject& widget, const Canvas** canvasOut);

}  // namespace engine
