#pragma once
// Paints a SpriteRecipe into RGBA pixels with signed distance fields: each layer's shape gives,
// for every pixel, its distance to the edge, which yields anti-aliased coverage, the outline
// band and the inset highlight in one pass.
#include <cstdint>
#include <vector>

#include "platform/render/SpriteRecipe.h"

namespace engine {

struct RasterImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, straight alpha
};

struct RasterSize {
  int width = 0, height = 0;
};

// The picture's size in pixels, known without painting it.
RasterSize RasterSizeOf(const SpriteRecipe& recipe);
RasterImage RasterizeRecipe(const SpriteRecipe& recipe);

// Signed distance (units) from a point in the shape's frame to its edge; negative inside.
float ShapeDistance(const Shape& shape, Vec2 local);

}  // namespace engine
