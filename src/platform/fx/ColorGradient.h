#pragma once
// Colour along a particle's life (0 at birth, 1 at death): keys blended linearly. No keys is
// white, one key is that colour throughout.
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class ColorGradient {
 public:
  ColorGradient() = default;
  ColorGradient(std::initializer_list<std::pair<float, Color>> keys);
  // A fade between two colours.
  static ColorGradient Between(Color from, Color to) { return {{0.0f, from}, {1.0f, to}}; }

  ColorGradient& Key(float t, Color c);
  Color Evaluate(float t) const;
  bool empty() const { return keys_.empty(); }
  const std::vector<std::pair<float, Color>>& keys() const { return keys_; }

 private:
  std::vector<std::pair<float, Color>> keys_;  // ascending t
};

}  // namespace engine
