#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::DrawWidget(const WidgetFrame& frame, DrawList& list) { DrawColored(frame, list, color); }

void Image::DrawColored(const WidgetFrame& frame, DrawList& list, Color c) const {
  const WidgetLayout& l = frame.layout;
  const ScreenRect r = l.ToScreen(frame.canvasScale, frame.screenHeight);
  if (r.size.x <= 0 || r.size.y <= 0) return;
  const Vec2 pivotPx = l.PivotOnScreen(frame.canvasScale, frame.screenHeight);
  SpriteDraw d{.sprite = sprite.get(),
               .position = pivotPx,
               .size = r.size,
               .pivot = l.pivot,
               .rotation = l.rotation,
               .color = Tinted(c, frame.tint),
               .flipX = l.scale.x < 0,
               .flipY = l.scale.y < 0,
               .sortingOrder = frame.sortingOrder,
               .fill = fillMethod,
               .fillAmount = fillAmount_,
               .space = DrawSpace::Screen};
  if (!sprite || sprite->sliceBorder() <= 0 || fillMethod != FillMethod::None) {
    list.Add(d);
    return;
  }
  // Nine slices: corners keep their size, edges stretch one way, the middle both ways.
  const float k = frame.canvasScale;
  const float bx = std::min(sprite->sliceBorder() * k * std::fabs(l.scale.x), r.size.x * 0.5f);
  const float by = std::min(sprite->sliceBorder() * k * std::fabs(l.scale.y), r.size.y * 0.5f);
  const float ux = sprite->sliceBorder() / sprite->size().x, uy = sprite->sliceBorder() / sprite->size().y;
  // Slice edges in window pixels (x right; y down, listed from the bottom), snapped to whole
  // pixels when upright so neighbouring slices meet without a seam.
  const bool snap = std::fabs(l.rotation) < 1e-3f;
  auto px = [snap](float v) { return snap ? std::round(v) : v; };
  const float left = r.min.x, right = r.min.x + r.size.x, top = r.min.y, bottom = r.min.y + r.size.y;
  const float xs[4] = {px(left), px(left + bx), px(right - bx), px(right)};
  const float ys[4] = {px(bottom), px(bottom - by), px(top + by), px(top)};
  const float us[4] = {0, ux, 1 - ux, 1}, vs[4] = {0, uy, 1 - uy, 1};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Vec2 size{xs[i + 1] - xs[i], ys[j] - ys[j + 1]};
      if (size.x <= 0.01f || size.y <= 0.01f) continue;
      SpriteDraw piece = d;
      piece.size = size;
      // The widget's pivot, in this slice's quad (from its lower left, y up): rotation turns
      // every slice about the same point.
      piece.pivot = {(pivotPx.x - xs[i]) / size.x, (ys[j] - pivotPx.y) / size.y};
      piece.uvMin = {us[i], vs[j]};
      piece.uvMax = {us[i + 1], vs[j + 1]};
      list.Add(piece);
    }
  }
}

}  // namespace engine
