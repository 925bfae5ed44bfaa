#include "platform/replay/ReplayView.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"
#include "platform/replay/ReplayPlayback.h"

namespace engine {
namespace {
// A backdrop of the recorded camera: upright, drawn about the camera's eye, and at least as tall
// as its view was (a sky fitted to the window).
bool CoveredTheView(const SpriteDraw& d, const DrawFrame& f, int recordedHeight) {
  constexpr float kNear = 1.0f / 32;  // units: the recording keeps 1/128
  return f.pixelsPerUnit > 0 && d.rotation == 0 && std::abs(d.position.x - f.eye.x) < kNear &&
         std::abs(d.position.y - f.eye.y) < kNear && std::abs(d.pivot.x - 0.5f) < 0.01f &&
         std::abs(d.pivot.y - 0.5f) < 0.01f && d.size.y * f.pixelsPerUnit >= 0.98f * static_cast<float>(recordedHeight);
}
}  // namespace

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

Vec2 ReplayView::WorldAt(Vec2 pixel) const {
  const float ppu = pixelsPerUnit();
  if (ppu <= 0) return eye;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return eye + Vec2{(pixel.x - w * 0.5f) / ppu, -(pixel.y - h * 0.5f) / ppu};
}

void ReplayView::Zoom(float factor) {
  ZoomAbout(factor, {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f});
}

void ReplayView::ZoomAbout(float factor, Vec2 pixel) {
  const Vec2 held = WorldAt(pixel);
  zoom = std::clamp(zoom * factor, 0.25f, 8.0f);
  const Vec2 moved = held - WorldAt(pixel);
  eye = eye + moved;
  if (follow) offset_ = offset_ + moved;
}

void ReplayView::Follow() {
  follow = true;
  offset_ = {};
}

void ReplayView::Draw(DrawList& list) {
  if (!playback || playback->frames() == 0) return;
  const DrawFrame& f = playback->current();
  if (f.pixelsPerUnit > 0) recordedPixelsPerUnit_ = f.pixelsPerUnit;
  if (follow) eye = f.eye + offset_;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float ppu = pixelsPerUnit();
  list.Add(SpriteDraw{.position = {w / 2, h / 2}, .size = {w, h}, .color = f.background, .sortingOrder = kOrder - 2000,
                      .space = DrawSpace::Screen});
  for (SpriteDraw d : f.items) {
    const bool backdrop = CoveredTheView(d, f, recordedScreenHeight);
    d.position = {w * 0.5f + (d.position.x - eye.x) * ppu, h * 0.5f - (d.position.y - eye.y) * ppu};
    d.size = d.size * ppu;
    if (backdrop) {
      // Nothing was drawn beyond the recorded view: its backdrop covers this window whatever
      // its shape, the zoom or the free camera.
      d.position = {w / 2, h / 2};
      d.size = {std::max(d.size.x, w), std::max(d.size.y, h)};
    }
    d.sortingOrder = kOrder + std::clamp(d.sortingOrder, -1999, 1999);
    d.space = DrawSpace::Screen;
    list.Add(d);
  }
}

}  // namespace engine
