#pragma once
// A picture handed to the share dialog: RGBA pixels in memory, row by row from the top.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct SharePicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  static SharePicture Solid(int width, int height, Color color);
};

}  // namespace engine
