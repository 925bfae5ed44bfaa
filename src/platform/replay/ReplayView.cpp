#include "platform/replay/ReplayView.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/replay/ReplayPlayback.h"

namespace engine {

float ReplayView::pixelsPerUnit() const {
  // The recorded zoom, scaled to this window's height.
  const float scale = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, recordedScreenHeight));
  return recordedPixelsPerUnit_ * scale * zoom;
}

void ReplayView::Pan(Vec2 pixels) {
  follow = false;
  const float ppu = pixelsPerUnit();
  if (ppu > 0) eye = eye + Vec2{-pixels.x / ppu, pixels.y / ppu};
}

void ReplayView::Zoom(float factor) { zoom = std::clamp(zoom * factor, 0.25f, 8.0f); }

void ReplayView::Follow() { follow = true; }

void ReplayView::Draw(DrawList& list) {
  if (!playback || playback->frames() == 0) return;
  const DrawFrame& f = playback->current();
  if (f.pixelsPerUnit > 0) recordedPixelsPerUnit_ = f.pixelsPerUnit;
  if (follow) eye = f.eye;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float ppu = pixelsPerUnit();
  list.Add(SpriteDraw{.position = {w / 2, h / 2}, .size = {w, h}, .color = f.background, .sortingOrder = kOrder - 2000,
                      .space = DrawSpace::Screen});
  for (SpriteDraw d : f.items) {
    d.position = {w * 0.5f + (d.position.x - eye.x) * ppu, h * 0.5f - (d.position.y - eye.y) * ppu};
    d.size = d.size * ppu;
    d.sortingOrder = kOrder + std::clamp(d.sortingOrder, -1999, 1999);
    d.space = DrawSpace::Screen;
    list.Add(d);
  }
}

}  // namespace engine
