#pragma once
// Draws a sprite at its object's world position, rotation and scale, tinted by color (alpha
// included; animators tween it through Colorable). flipX/flipY mirror the picture about the pivot, as a negative scale does.
#include "platform/core/Colorable.h"
#include "platform/render/Bounds.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer, public Colorable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpriteRef s, int order = 0) : sprite(std::move(s)) { sortingOrder = order; }

  SpriteRef sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  // The world-space box around the drawn sprite (empty at the object's position without one).
  Bounds bounds() const;
  void Draw(DrawList& list) override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace engine
