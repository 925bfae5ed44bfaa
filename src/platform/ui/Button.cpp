/*
 * Turns pointer calls into a tint and events, with pressed_ tying each release to an earlier
 * press.
 */
#include "platform/ui/Button.h"

namespace engine {

Color Button::stateTint() const {
  if (!interactable) return disabledColor;
  if (pressed_) return pressedColor;
  if (hovered_) return highlightedColor;
  return normalColor;
}

void Button::PointerDown() {
  if (!interactable) return;
  pressed_ = true;
  onPointerDown.Invoke();
}

void Button::PointerUp(bool overButton) {
  if (!pressed_) return;
  // Cleared before the interactable test, so a button disabled while held does not stay pressed.
  pressed_ = false;
  if (!interactable) return;
  onPointerUp.Invoke();
  if (overButton) onClick.Invoke();
}

void Button::OnDisable() {
  pressed_ = false;
  hovered_ = false;
}

}  // namespace engine
