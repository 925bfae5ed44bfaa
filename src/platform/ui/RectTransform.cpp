/*
 * Sets up anchors for the two common placements and answers questions about size and position by
 * recomputing the layout from the canvas down on each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetLayout.h"

namespace engine {

RectTransform& RectTransform::AnchorAt(Vec2 anchor, Vec2 offset, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = offset;
  sizeDelta = size;
  return *this;
}

RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // Margins of 10 left and 30 right in a parent 100 wide give position -10 and sizeDelta -40: 60
  // wide, centred at 40, so from 10 to 70.
  anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  return *this;
}

Canvas* RectTransform::canvas() const {
  for (GameObject* g = &gameObject(); g; g = g->parent())
    if (Canvas* c = g->GetComponent<Canvas>()) return c;
  return nullptr;
}

Vec2 RectTransform::rectSize() const { return LayoutOf(gameObject(), nullptr).rectSize; }

ScreenRect RectTransform::screenRect() const {
  const Canvas* c = nullptr;
  WidgetLayout l = LayoutOf(gameObject(), &c);
  if (!c) return {};
  return l.ToScreen(c->scaleFactor(), static_cast<float>(Screen::height()));
}

}  // namespace engine
