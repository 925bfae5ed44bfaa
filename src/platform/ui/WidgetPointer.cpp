/*
 * Simulates pointer input on a widget by aiming at the centre of its window rectangle, queueing
 * events and running engine frames to process them.
 */
#include "platform/ui/WidgetPointer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetLayout.h"

namespace engine {
namespace {
bool IsWithin(const GameObject* o, const GameObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}
}  // namespace

ScreenRect WidgetScreenRect(const GameObject& widget) {
  const Canvas* canvas = nullptr;
  WidgetLayout l = LayoutOf(widget, &canvas);
  if (!canvas) return {};
  return l.ToScreen(canvas->scaleFactor(), static_cast<float>(Screen::height()));
}

Vec2 WidgetScreenCenter(const GameObject& widget) { return WidgetScreenRect(widget).center(); }

void QueuePointerDownOn(const GameObject& widget) {
  Vec2 c = WidgetScreenCenter(widget);
  Input::state().QueuePointerMove(c);
  Input::state().QueuePointer(c, true);
}

void QueuePointerUpOn(const GameObject& widget) { Input::state().QueuePointer(WidgetScreenCenter(widget), false); }

bool TapWidget(Engine& engine, const GameObject& widget) { return HoldWidget(engine, widget, 0.0f); }

bool HoldWidget(Engine& engine, const GameObject& widget, float seconds) {
  // Checked before the press, since the frames below may move or cover the widget. The press is
  // sent either way; the result only tells whether the widget or a descendant was on top.
  Graphic* top = UISystem::GraphicAt(WidgetScreenCenter(widget));
  bool reachable = top && IsWithin(&top->gameObject(), widget);
  QueuePointerDownOn(widget);
  engine.RunFrame();
  // The small tolerance keeps rounding from adding a frame. Zero seconds adds none, so a tap takes
  // two frames: one for down, one for up.
  double until = engine.time().unscaledTime + seconds;
  while (engine.time().unscaledTime + 1e-9 < until && !engine.quitRequested()) engine.RunFrame();
  QueuePointerUpOn(widget);
  engine.RunFrame();
  return reachable;
}

}  // namespace engine
