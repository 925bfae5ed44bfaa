#pragma once
// A picture made from a SpriteRecipe, rasterised once on the CPU into RGBA pixels the first time
// they are asked for (a backend uploading it to a texture when it first draws it, or a painter
// working ahead on another thread), so a run that draws nothing paints nothing. Sprites are shared and cached by recipe: creating the same recipe
// twice gives the same sprite.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SpriteRecipe.h"

namespace engine {

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  static SpriteRef Create(const SpriteRecipe& recipe);
  // A plain white square (tinted for solid rectangles and simple particles).
  static SpriteRef White();
  // The recipe key a sprite was made from ("white" for White(), "" for one made otherwise), and
  // the sprite made from a key in this run, or null (replays name sprites by key).
  static const std::string& KeyOf(const Sprite* sprite);
  static SpriteRef FindByKey(const std::string& key);
  // Number of distinct sprites made so far (the cache's size).
  static size_t CachedCount();
  // Paints the sprites not painted yet, several at a time (a frame about to draw them).
  static void PaintAll(const std::vector<const Sprite*>& sprites);
  // Every sprite made so far that is not painted yet (for painting ahead, off the frame loop).
  static std::vector<SpriteRef> Unpainted();

  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // RGBA bytes, rows from the top, straight alpha (painted on the first call).
  const std::vector<uint8_t>& pixels() const;
  bool painted() const { return painted_.load(std::memory_order_acquire); }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in units at scale 1, and the pivot (0..1 from the lower left).
  Vec2 size() const { return size_; }
  Vec2 pivot() const { return pivot_; }
  // Nine-slice border in units (0: stretch as a whole).
  float sliceBorder() const { return sliceBorder_; }

  Sprite(std::string name, int width, int height, std::vector<uint8_t> pixels, float pixelsPerUnit,
         Vec2 size, Vec2 pivot, float sliceBorder);
  // Painted from the recipe when its pixels are first asked for.
  explicit Sprite(const SpriteRecipe& recipe);

 private:
  uint64_t id_;
  std::string name_;
  int width_, height_;
  // Painted once, by whichever thread asks first; the others wait for it.
  mutable std::vector<uint8_t> pixels_;
  mutable std::unique_ptr<SpriteRecipe> recipe_;  // until painted
  mutable std::once_flag paintOnce_;
  mutable std::atomic<bool> painted_{true};
  float pixelsPerUnit_;
  Vec2 size_, pivot_;
  float sliceBorder_;
};

}  // namespace engine
