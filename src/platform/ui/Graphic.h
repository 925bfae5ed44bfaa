#pragma once
// Base of the widgets that draw (Image, Text). `color` multiplies what is drawn; a raycast
// target takes pointer hits (and blocks what lies under it). Animators tween the colour and
// alpha through Colorable.
#include "platform/core/Colorable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/ui/WidgetLayout.h"

namespace engine {

// Everything a widget needs to draw itself this frame.
struct WidgetFrame {
  WidgetLayout layout;
  float canvasScale = 1;    // window pixels per canvas unit
  float screenHeight = 0;   // pixels (the canvas's y axis points up, the screen's down)
  Color tint = Color::White();  // from enclosing buttons' states (hover, press, disabled)
  int sortingOrder = 0;
};

class Graphic : public Component, public Colorable {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  virtual void DrawWidget(const WidgetFrame& frame, DrawList& list) = 0;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

 protected:
  static Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }
};

}  // namespace engine
