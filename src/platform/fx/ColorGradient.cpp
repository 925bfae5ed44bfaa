/*
 * Keeps colour keys sorted by time as they are added, so that Evaluate can find the two neighbours
 * of a time by binary search.
 */
#include "platform/fx/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::initializer_list<std::pair<float, Color>> keys) {
  for (const auto& [t, c] : keys) Key(t, c);
}

ColorGradient& ColorGradient::Key(float t, Color c) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const auto& k) { return v < k.first; });
  keys_.insert(at, {t, c});
  return *this;
}

Color ColorGradient::Evaluate(float t) const {
  if (keys_.empty()) return Color::White();
  if (t <= keys_.front().first) return keys_.front().second;
  if (t >= keys_.back().first) return keys_.back().second;
  // Here t lies strictly between the end keys, so both neighbours exist. Where keys share a time,
  // the last one added wins from that time on.
  auto b = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const auto& k) { return v < k.first; });
  auto a = b - 1;
  float span = b->first - a->first;
  return Color::Lerp(a->second, b->second, span > 0 ? (t - a->first) / span : 1.0f);
}

}  // namespace engine
