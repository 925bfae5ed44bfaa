#pragma once
// Acting on widgets as a player would, for tests and autoplay: find where a widget is on the
// screen and press or release the pointer at its centre (the press still goes through hit
// testing, so a covered or hidden button is not pressed).
#include "platform/core/Math.h"
#include "platform/ui/ScreenRect.h"

namespace engine {

class Engine;
class GameObject;

ScreenRect WidgetScreenRect(const GameObject& widget);
Vec2 WidgetScreenCenter(const GameObject& widget);
// Queue pointer events at the widget's centre; they apply at the start of the next frame.
void QueuePointerDownOn(const GameObject& widget);
void QueuePointerUpOn(const GameObject& widget);
// Press, run a frame, release, run a frame. True if the widget (or one of its children) was the
// topmost thing under the pointer, i.e. a player could have pressed it.
bool TapWidget(Engine& engine, const GameObject& widget);
// Press and hold for `seconds` of frames, then release.
bool HoldWidget(Engine& engine, const GameObject& widget, float seconds);

}  // namespace engine
