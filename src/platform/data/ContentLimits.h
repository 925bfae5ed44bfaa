#pragma once
// The range every number of a content file must lie in. A number that is not finite, or lies
// past what the world can hold, stops the program with the file, the field and the range
// instead of reaching Box2D (which asserts on huge or negative masses and sizes), the sprite
// rasteriser (whose textures grow with sizes) or a loop that counts in steps too small for the
// number (a block 2e7 tall). Fields are known by name wherever they sit; any other number must
// lie within plus or minus kLargest.
#include <string_view>

namespace engine {

struct ContentLimit {
  double lo, hi;
};

class ContentLimits {
 public:
  static constexpr double kLargest = 1e6;
  static constexpr double kLargestWhole = 1e9;  // whole numbers: counts, prices, indices
  // The range of a field by its name ("size", "blocks[2].size" and "size[1]" alike).
  static ContentLimit For(std::string_view field, bool whole);
};

}  // namespace engine
