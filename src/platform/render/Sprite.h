#pragma once
// A picture made from a SpriteRecipe, rasterised once on the CPU into RGBA pixels; each backend
// uploads it to a texture the first time it draws it. Sprites are shared and cached by recipe:
// creating the same recipe twice gives the same sprite.
#include <cstdint>
#include <memory>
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

  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // RGBA bytes, rows from the top, straight alpha.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in units at scale 1, and the pivot (0..1 from the lower left).
  Vec2 size() const { return size_; }
  Vec2 pivot() const { return pivot_; }
  // Nine-slice border in units (0: stretch as a whole).
  float sliceBorder() const { return sliceBorder_; }

  Sprite(std::string name, int width, int height, std::vector<uint8_t> pixels, float pixelsPerUnit,
         Vec2 size, Vec2 pivot, float sliceBorder);

 private:
  uint64_t id_;
  std::string name_;
  int width_, height_;
  std::vector<uint8_t> pixels_;
  float pixelsPerUnit_;
  Vec2 size_, pivot_;
  float sliceBorder_;
};

}  // namespace engine
