#include "platform/render/OpaqueArea.h"

#include <cstddef>

namespace engine {

// Row by row, each column's run of opaque pixels ending at the row is a bar; the largest
// rectangle under those bars (found with a stack of rising bars) is the best ending there.
PixelRect LargestOpaqueRect(const std::vector<uint8_t>& rgba, int width, int height) {
  PixelRect best;
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return best;
  std::vector<int> bars(static_cast<size_t>(width) + 1, 0);  // one zero bar past the end
  std::vector<int> rising;
  rising.reserve(static_cast<size_t>(width) + 1);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    for (int x = 0; x < width; ++x) bars[static_cast<size_t>(x)] = row[x * 4 + 3] == 255 ? bars[static_cast<size_t>(x)] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      const int h = bars[static_cast<size_t>(x)];
      while (!rising.empty() && bars[static_cast<size_t>(rising.back())] >= h) {
        const int top = bars[static_cast<size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (top * (x - left) > best.area()) best = {left, y - top + 1, x - left, top};
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace engine
