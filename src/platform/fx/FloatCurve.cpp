/*
 * Keeps number keys sorted as they are added and blends between the two around the requested time,
 * holding the end values outside them.
 */
#include "platform/fx/FloatCurve.h"

#include <algorithm>

namespace engine {

FloatCurve::FloatCurve(std::initializer_list<std::pair<float, float>> keys) {
  for (const auto& [t, v] : keys) Key(t, v);
}

FloatCurve& FloatCurve::Key(float t, float value) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const auto& k) { return v < k.first; });
  keys_.insert(at, {t, value});
  return *this;
}

float FloatCurve::Evaluate(float t) const {
  if (keys_.empty()) return 1.0f;
  if (t <= keys_.front().first) return keys_.front().second;
  if (t >= keys_.back().first) return keys_.back().second;
  auto b = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const auto& k) { return v < k.first; });
  auto a = b - 1;
  float span = b->first - a->first;
  // With keys (0, 0.6) and (1, 1.6), t 0.25 gives 0.6 + 1.0 * 0.25 = 0.85.
  return a->second + (b->second - a->second) * (span > 0 ? (t - a->first) / span : 1.0f);
}

}  // namespace engine
