#pragma once
// Draws a sprite at its object's world position, rotation and scale, tinted by color (alpha
// included; animators tween it through Colorable). flipX/flipY mirror the picture about the
// pivot, as a negative scale does. Its look is set through setters, so a change that changes
// something moves its look version (Renderer::lookVersion) and one that does not is free.
#include <cstring>

#include "platform/core/Colorable.h"
#include "platform/render/Bounds.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer, public Colorable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpriteRef s, int order = 0) : sprite_(std::move(s)) { setSortingOrder(order); }

  const SpriteRef& sprite() const { return sprite_; }
  void setSprite(SpriteRef s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    LookChanged();
  }
  Color color() const { return color_; }
  // Bit for bit: a colour written again as it was is no change.
  void setColor(Color c) {
    if (std::memcmp(&c, &color_, sizeof(Color)) == 0) return;
    color_ = c;
    LookChanged();
  }
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) {
    if (flip == flipX_) return;
    flipX_ = flip;
    LookChanged();
  }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) {
    if (flip == flipY_) return;
    flipY_ = flip;
    LookChanged();
  }

  // The world-space box around the drawn sprite (empty at the object's position without one).
  Bounds bounds() const;
  void Draw(DrawList& list) override;
  Color GetColor() const override { return color_; }
  void SetColor(Color c) override { setColor(c); }

 private:
  SpriteRef sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
