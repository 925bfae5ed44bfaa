#include "menu/MapListScroll.h"

#include <cmath>
#include <limits>

#include "menu/ScrollViewMap.h"
#include "menu/ScrollViewScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace game {

using engine::Input;
using engine::Vec2;

float MapListScroll::CanvasScale() const {
  const auto* rect = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
  const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
  return canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
}

bool MapListScroll::PointerOverViewport(Vec2 pixels) const {
  const auto* rect = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !rect->screenRect().Contains(pixels)) return false;
  // Only when the list itself is what the pointer touches (not a pop-up over it).
  const engine::Graphic* top = engine::UISystem::GraphicAt(pixels);
  for (const engine::GameObject* o = top ? &top->gameObject() : nullptr; o; o = o->parent())
    if (o == viewport.get() || o == rectContent.get()) return true;
  return false;
}

float MapListScroll::EndX() const {
  const auto* rect = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
  float end = rect && contentWidth > 0 ? std::fmin(0.0f, rect->rectSize().x - contentWidth) : -std::numeric_limits<float>::infinity();
  if (limitsX) end = std::fmin(std::fmax(end, limitsX->minX), limitsX->maxX);
  return end;
}

void MapListScroll::MoveBy(Vec2 delta) {
  if (!rectContent) return;
  engine::Vec3 p = rectContent->transform().localPosition();
  const float x = p.x + delta.x, y = p.y + delta.y;
  p.x = std::fmax(x, EndX());
  if (limitsX) p.x = std::fmin(p.x, limitsX->maxX);
  p.y = limitsY ? std::fmin(std::fmax(y, limitsY->min), limitsY->max) : y;
  if (p.x != x) velocity_.x = 0;
  if (p.y != y) velocity_.y = 0;
  rectContent->transform().setLocalPosition(p);
}

void MapListScroll::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  const Vec2 pointer = Input::pointerPosition();
  const float scale = CanvasScale();
  // Window pixels (y down) to canvas units (y up).
  auto toCanvas = [scale](Vec2 pixels) { return Vec2{pixels.x / scale, -pixels.y / scale}; };

  if (Input::pointerDown() && PointerOverViewport(pointer)) {
    tracking_ = true;
    dragging_ = false;
    pressedAt_ = last_ = pointer;
    velocity_ = {};
  }
  if (tracking_ && Input::pointerHeld()) {
    if (!dragging_ && (pointer - pressedAt_).magnitude() > dragPixels) {
      dragging_ = true;
      // A drag is not a tap: the entry first touched must not buy or open its map on release.
      if (engine::Button* pressed = engine::UISystem::ButtonAt(pressedAt_)) pressed->CancelPress();
      last_ = pressedAt_;
    }
    if (dragging_) {
      const Vec2 step = toCanvas(pointer - last_);
      MoveBy(step);
      if (dt > 0) velocity_ = velocity_ * 0.5f + step * (0.5f / dt);  // smoothed over a few frames
      last_ = pointer;
    }
  } else if (tracking_) {
    tracking_ = false;
    if (!dragging_) velocity_ = {};
    dragging_ = false;
  } else if (velocity_.x != 0 || velocity_.y != 0) {
    MoveBy(velocity_ * dt);
    velocity_ = velocity_ * std::exp(-glideDecay * dt);
    if (velocity_.magnitude() < minGlideSpeed) velocity_ = {};
  }

  // The wheel: a turn away from the player goes back towards the first maps, a turn towards
  // the player (or to the right) on towards the last ones.
  const Vec2 wheel = Input::wheel();
  if ((wheel.x != 0 || wheel.y != 0) && PointerOverViewport(pointer)) {
    velocity_ = {};
    MoveBy({(wheel.y - wheel.x) * wheelStep, 0});
  }
}

}  // namespace game
