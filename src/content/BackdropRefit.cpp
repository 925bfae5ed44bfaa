#include "content/BackdropRefit.h"

#include "hazards/BackgroundAutoScale.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace game {

namespace {
constexpr float kMargin = 1.04f;
}

void BackdropRefit::LateUpdate() {
  if (!camera) return;
  const float size = camera->orthographicSize;
  const int width = engine::Screen::width(), height = engine::Screen::height();
  if (size == size_ && width == width_ && height == height_) return;
  size_ = size;
  width_ = width;
  height_ = height;
  auto* fit = GetComponent<BackgroundAutoScale>();
  if (!fit) return;
  fit->autoScale();
  // A hair larger than the view, so no row of the camera's clear colour shows at its edges.
  const engine::Vec3 s = transform().localScale();
  transform().setLocalScale({s.x * kMargin, s.y * kMargin, s.z});
}

}  // namespace game
