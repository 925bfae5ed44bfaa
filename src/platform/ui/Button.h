#pragma once
// A pressable widget: it takes the pointer hits of its own graphics and of its children's. While
// interactable it reports onPointerDown when pressed, onPointerUp when released, and onClick when
// released over itself; hover and press tint it, and its face sinks into its darker bottom edge
// while held. Not interactable, it reports nothing and is drawn greyed out.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Image;

class Button : public Component {
 public:
  bool interactable = true;
  UIEvent onClick;
  UIEvent onPointerDown;
  UIEvent onPointerUp;

  Color normalColor = Color::White();
  Color highlightedColor = Color(0.93f, 0.93f, 0.93f, 1);
  Color pressedColor = Color(0.82f, 0.82f, 0.82f, 1);
  Color disabledColor = Color(0.62f, 0.62f, 0.62f, 0.6f);
  // The darker edge under the face (canvas units; 0: none) and how far the face sinks into it.
  float edgeDepth = 10;
  float pressDepth = 7;
  Color edgeColor = Color::Clear();  // transparent: a darker shade of the face

  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  // The tint of the button and its children in the current state.
  Color stateTint() const;

  // Called by the UI system as the pointer moves, presses and releases.
  void SetHovered(bool hovered) { hovered_ = hovered; }
  void PointerDown();
  void PointerUp(bool overButton);
  void CancelPress() { pressed_ = false; }

  void OnDisable() override;

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
