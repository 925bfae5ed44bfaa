#pragma once
// The largest rectangle of a picture whose pixels are all fully opaque. A quad drawn over the
// screen with such a part hides everything under that part, so what lies below need not be
// drawn there (see OcclusionCuller).
#include <cstdint>
#include <vector>

namespace engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // pixels, rows from the top
  bool empty() const { return width <= 0 || height <= 0; }
  int area() const { return empty() ? 0 : width * height; }
};

// RGBA bytes, rows from the top; alpha 255 counts as opaque. Empty when no pixel is.
PixelRect LargestOpaqueRect(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine
