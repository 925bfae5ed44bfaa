/*
 * Turns a sprite and its object's transform into a world-space box and a draw entry. Both methods
 * take the size from the absolute scale and treat a negative scale as a mirror. Without a sprite,
 * nothing is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Transform& t = transform();
  Vec2 origin = t.position().xy();
  if (!sprite_) return {origin, {}};
  Vec3 scale = t.lossyScale();
  Vec2 size{sprite_->size().x * std::fabs(scale.x), sprite_->size().y * std::fabs(scale.y)};
  Vec2 pivot = sprite_->pivot();
  // A flip and a negative scale cancel out. When mirrored, a pivot of 0.2 becomes 0.8, so the box
  // reaches the other way from the same origin.
  if (flipX_ != (scale.x < 0)) pivot.x = 1 - pivot.x;
  if (flipY_ != (scale.y < 0)) pivot.y = 1 - pivot.y;
  // Corners relative to the pivot, rotated into the world.
  Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
  Vec2 hi = lo + size;
  Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  float rot = t.rotation();
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  // After rotation a different corner may be outermost on each side, so all four are tested.
  for (Vec2 c : corners) {
    Vec2 w = origin + c.Rotated(rot);
    mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
    mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
  }
  return {(mn + mx) * 0.5f, mx - mn};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite_) return;
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  list.Add(SpriteDraw{.sprite = sprite_.get(),
                      .position = t.position().xy(),
                      .size = {sprite_->size().x * std::fabs(scale.x), sprite_->size().y * std::fabs(scale.y)},
                      .pivot = sprite_->pivot(),
                      .rotation = t.rotation(),
                      .color = color_,
                      .flipX = flipX_ != (scale.x < 0),
                      .flipY = flipY_ != (scale.y < 0),
                      .sortingOrder = sortingOrder()});
}

}  // namespace engine
