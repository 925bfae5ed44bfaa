/*
 * Computes placements from the canvas down: each layout is derived from its parent's, and the
 * result is then mapped to window pixels. Scale accumulates by multiplication and rotation by
 * addition, but rotation affects neither the rectangles nor the positions of children.
 */
#include "platform/ui/WidgetLayout.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

WidgetLayout WidgetLayout::ForCanvas(const Canvas& canvas) {
  WidgetLayout l;
  l.rectSize = canvas.size();
  // With the pivot and rectMin both at zero, the canvas's origin is its lower-left corner.
  l.pivot = {0, 0};
  return l;
}

WidgetLayout WidgetLayout::Child(const GameObject& child, Vec2 pressOffset) const {
  const Transform& t = child.transform();
  const Vec2 offset = t.localPosition().xy() + pressOffset;
  const Vec2 localScale{t.localScale().x, t.localScale().y};
  WidgetLayout out = *this;
  out.rotation = rotation + t.localRotation();
  out.scale = Mul(scale, localScale);
  const RectTransform* rt = child.GetComponent<RectTransform>();
  if (!rt) {  // a plain grouping object: the parent's rectangle, moved and scaled by its transform
    out.origin = origin + Mul(offset, scale);
    return out;
  }
  Vec2 span = rt->anchorMax - rt->anchorMin;
  Vec2 size = Mul(span, rectSize) + rt->sizeDelta;
  // In a 200x100 parent with a centred pivot, rectMin is (-100, -50), so anchors and pivot of (1,
  // 1) give (100, 50), the top-right corner.
  Vec2 anchorRef = rectMin + Mul(rt->anchorMin + Mul(span, rt->pivot), rectSize);
  Vec2 pivotLocal = anchorRef + rt->anchoredPosition + offset;
  // Uses the parent's scale, not the child's own, so a widget scales about its pivot without
  // moving it.
  out.origin = origin + Mul(pivotLocal, scale);
  out.rectMin = -Mul(rt->pivot, size);
  out.rectSize = size;
  out.pivot = rt->pivot;
  return out;
}

Vec2 WidgetLayout::canvasMin() const {
  // A negative scale swaps the corners, hence the minimum of both.
  Vec2 a = origin + Mul(rectMin, scale), b = origin + Mul(rectMin + rectSize, scale);
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 WidgetLayout::canvasSize() const {
  Vec2 s = Mul(rectSize, scale);
  return {std::fabs(s.x), std::fabs(s.y)};
}

ScreenRect WidgetLayout::ToScreen(float k, float screenHeight) const {
  Vec2 mn = canvasMin(), sz = canvasSize();
  // The top edge becomes the y minimum: y 100, height 50, k 2 and a 1080 screen give 780.
  return {{mn.x * k, screenHeight - (mn.y + sz.y) * k}, sz * k};
}

Vec2 WidgetLayout::PivotOnScreen(float k, float screenHeight) const {
  return {origin.x * k, screenHeight - origin.y * k};
}

WidgetLayout LayoutOf(const GameObject& widget, const Canvas** canvasOut) {
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (const GameObject* g = &widget; g; g = g->parent()) {
    if ((canvas = g->GetComponent<Canvas>())) break;
    chain.push_back(g);
  }
  if (canvasOut) *canvasOut = canvas;
  if (!canvas) return {};
  WidgetLayout l = WidgetLayout::ForCanvas(*canvas);
  // The chain was gathered from the widget upwards, so it is applied backwards, parents first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) l = l.Child(**it);
  return l;
}

}  // namespace engine
