/*
 * Registers each camera for as long as it lives, picks the main one afresh on every call, and
 * converts between world units and window pixels. The two conversions undo each other in x and y
 * only while screen size, orthographicSize and position stay unchanged.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace engine {

std::vector<Camera*>& Camera::Registry() {
  static std::vector<Camera*> all;
  return all;
}

Camera::Camera() { Registry().push_back(this); }
Camera::~Camera() { std::erase(Registry(), this); }

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : Registry()) {
    if (!c->isActiveAndEnabled() || c->gameObject().destroyPending()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}
float Camera::pixelsPerUnit() const {
  // With 720 pixels of height and orthographicSize 5 this gives 720 / 10 = 72; the floor keeps a
  // zero or negative size from reaching the division.
  return static_cast<float>(pixelHeight()) / std::max(1e-6f, 2.0f * orthographicSize);
}

Bounds Camera::viewBounds() const {
  return {transform().position().xy(), {2.0f * orthographicSize * aspect(), 2.0f * orthographicSize}};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 eye = transform().position().xy();
  float ppu = pixelsPerUnit();
  // Pixel y grows downward, hence the minus: at 72 pixels per unit and height 720, a point 1 unit
  // above the eye lands at 360 - 72 = 288.
  return {static_cast<float>(pixelWidth()) * 0.5f + (world.x - eye.x) * ppu,
          static_cast<float>(pixelHeight()) * 0.5f - (world.y - eye.y) * ppu, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 eye = transform().position().xy();
  float ppu = pixelsPerUnit();
  return {eye.x + (screen.x - static_cast<float>(pixelWidth()) * 0.5f) / ppu,
          eye.y - (screen.y - static_cast<float>(pixelHeight()) * 0.5f) / ppu, 0.0f};
}

}  // namespace engine
