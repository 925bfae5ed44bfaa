#pragma once
// An orthographic 2D camera: it shows 2 * orthographicSize world units vertically, centred on its
// transform's position, and as much horizontally as the screen's shape allows. Screen points are
// window pixels with the origin at the top left and y down, the same pixels as the pointer, so
// ScreenToWorldPoint(Input::pointerPosition()) is where the player touched.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5;
  Color backgroundColor = Color::Hex(0x9ED8F0);

  // The first active camera tagged "MainCamera", else the first active camera; null if none.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  float pixelsPerUnit() const;  // screen pixels per world unit
  Bounds viewBounds() const;    // the visible world rectangle

  Vec3 WorldToScreenPoint(Vec3 world) const;   // z passes through
  Vec3 ScreenToWorldPoint(Vec3 screen) const;  // z of the result is 0
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenPoint(Vec3(world)).xy(); }
  Vec2 ScreenToWorld(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen)).xy(); }

 private:
  static std::vector<Camera*>& Registry();
};

}  // namespace engine
