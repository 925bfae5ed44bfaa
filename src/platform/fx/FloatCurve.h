#pragma once
// A number along a particle's life (0 at birth, 1 at death): keys blended linearly. No keys is
// 1 throughout, so an empty curve leaves what it multiplies alone.
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

class FloatCurve {
 public:
  FloatCurve() = default;
  FloatCurve(std::initializer_list<std::pair<float, float>> keys);
  static FloatCurve Between(float from, float to) { return {{0.0f, from}, {1.0f, to}}; }

  FloatCurve& Key(float t, float value);
  float Evaluate(float t) const;
  bool empty() const { return keys_.empty(); }
  const std::vector<std::pair<float, float>>& keys() const { return keys_; }

 private:
  std::vector<std::pair<float, float>> keys_;  // ascending t
};

}  // namespace engine
