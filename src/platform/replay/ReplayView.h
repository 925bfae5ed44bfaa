#pragma once
// Draws a replay's current frame over everything else (as screen items, above the game's own
// widgets), on an opaque backdrop, through its own camera: following the recorded camera
// (zoom still applies), or free, panned and zoomed by the viewer. Zooming about a point of the
// window (the wheel's pointer, a pinch's middle) keeps what is under it there: while following,
// the view then keeps that distance from the recorded camera, so what was zoomed in on stays.
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class ReplayPlayback;

class ReplayView : public Renderer {
 public:
  static constexpr int kOrder = 20000;  // the picture: over the game's panels, under the viewer's controls

  ReplayPlayback* playback = nullptr;
  bool follow = true;
  float zoom = 1;            // times the recorded camera's
  Vec2 eye{};                // the free camera (kept in step with the recorded one while following)
  int recordedScreenHeight = 720;

  void Draw(DrawList& list) override;
  // Window pixels to world units at the current view.
  float pixelsPerUnit() const;
  // Drags the free camera by a pointer movement in window pixels (leaves following).
  void Pan(Vec2 pixels);
  void Zoom(float factor);  // about the middle of the window
  void ZoomAbout(float factor, Vec2 pixel);
  void Follow();  // the recorded camera again, from where it stands
  // The world point shown at a window pixel.
  Vec2 WorldAt(Vec2 pixel) const;

 private:
  float recordedPixelsPerUnit_ = 40;
  Vec2 offset_{};  // while following: the view's distance from the recorded camera
};

}  // namespace engine
