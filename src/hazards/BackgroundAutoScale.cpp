/*
 * Waits briefly after the start, then scales the sprite so its bounds match the main camera's
 * orthographic view. The fit runs once by itself; "autoScale" repeats it on request, for instance
 * after the window changes shape.
 */
#include "hazards/BackgroundAutoScale.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kSettleRealSeconds = 0.05f;  // the camera has its size by then
}

BackgroundAutoScale::BackgroundAutoScale() { RegisterOperation("autoScale", [this] { autoScale(); }); }

void BackgroundAutoScale::Start() {
  gameObject().setPresentation(true);  // its scale is the window's shape, not the game's
  StartCoroutine(FitSoon());
}

engine::Coroutine BackgroundAutoScale::FitSoon() {
  // Real time, so the fit happens even when game time is paused.
  co_await engine::WaitForSecondsRealtime(kSettleRealSeconds);
  autoScale();
}

void BackgroundAutoScale::autoScale() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera || engine::Screen::height() <= 0) return;
  engine::Transform& t = transform();
  // Bounds include the scale, so it goes back to 1 before measuring; an axis that is not fitted
  // therefore stays at 1.
  t.setLocalScale({1, 1, 1});
  const engine::Vec2 size = sprite->bounds().size;
  if (size.x <= 0 || size.y <= 0) return;
  // orthographicSize is half the view's height: size 5 in a 1920 by 1080 window shows 10 by about
  // 17.8 units.
  const float viewHeight = 2 * camera->orthographicSize;
  const float viewWidth = viewHeight / static_cast<float>(engine::Screen::height()) *
                          static_cast<float>(engine::Screen::width());
  if (!noneX) {
    const engine::Vec3 s = t.localScale();
    xWidth = {viewWidth / size.x, s.y, s.z};
    t.setLocalScale(xWidth);
  }
  if (!noneY) {
    // Read again so that the width set just above survives.
    const engine::Vec3 s = t.localScale();
    yHeight = {s.x, viewHeight / size.y, s.z};
    t.setLocalScale(yHeight);
  }
}

}  // namespace game
