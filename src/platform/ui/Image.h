#pragma once
// A picture stretched over its widget rectangle: a sprite (nine-sliced when the sprite has a
// slice border, so rounded panels keep their corners at any size) or, without one, a plain
// rectangle of `color`. A fill method draws only part of it, for bars and timers.
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(SpriteRef s, Color c = Color::White()) : sprite(std::move(s)) { color = c; }

  SpriteRef sprite;
  FillMethod fillMethod = FillMethod::None;  // Horizontal: from the left; Radial360: clockwise from the top

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

  void DrawWidget(const WidgetFrame& frame, DrawList& list) override;
  // Draws the same shape in another colour (a button's edge under its face).
  void DrawColored(const WidgetFrame& frame, DrawList& list, Color c) const;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
