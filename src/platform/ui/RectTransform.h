#pragma once
// Where a widget sits on its canvas, in canvas units (the reference resolution, y up): anchors
// on the parent's rectangle (0..1), a pivot in its own rectangle, an offset of the pivot from the
// anchors and a size added to the anchors' span. The object's Transform adds to this: its
// localPosition moves the widget (in canvas units, what animators tween to slide a panel), its
// localScale scales it and its children about the pivot (pop-in), its rotation turns the
// drawing. An object without a RectTransform under a canvas takes its parent's rectangle.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/ScreenRect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Anchored at one point of the parent (e.g. {1, 1}: the top-right corner), with the pivot
  // there too, so the offset is measured from that corner inward.
  RectTransform& AnchorAt(Vec2 anchor, Vec2 offset, Vec2 size);
  // Stretched over the parent with margins (left, bottom, right, top) in canvas units.
  RectTransform& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The canvas this widget is drawn on (the nearest one up the hierarchy), or null.
  Canvas* canvas() const;
  // The widget's size in canvas units before scaling.
  Vec2 rectSize() const;
  // Where hit testing finds the widget this frame, in window pixels.
  ScreenRect screenRect() const;
};

}  // namespace engine
