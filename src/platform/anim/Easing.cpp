/*
 * Turns a time into progress along a chosen curve. Evaluate clamps the time once and then picks
 * one closed formula, so no state is kept and calls may come in any order. FromName maps text to
 * the same enum; a new curve needs both a case in Evaluate and a row in that table.
 */
#include "platform/anim/Easing.h"

#include <cmath>

#include "platform/core/Math.h"

namespace engine::Easing {
namespace {
constexpr float kBack = 1.70158f;  // about a tenth of overshoot
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. As n is d squared, the first reaches 1 at t = 1/d, about
// 0.364; the second bottoms out at 0.75 and is back at 1 by t = 2/d.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return t < 1 ? 0.0f : 1.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: { float u = t - 1; return 1 + u * u * ((kBack + 1) * u + kBack); }
    case Ease::InOutBack: {
      // Both halves give 0.5 at t = 0.5, where u is 1 here and -1 below, so the curve has no jump.
      if (t < 0.5f) { float u = 2 * t; return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut); }
      float u = 2 * t - 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case Ease::OutElastic: {
      // The formula at t = 1 gives about 1.0005, so the ends are returned exactly.
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Mathf::PI / 3)) + 1;
    }
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

std::optional<Ease> FromName(std::string_view name) {
  struct Named { std::string_view name; Ease ease; };
  static constexpr Named kNames[] = {
      {"linear", Ease::Linear},       {"step", Ease::Step},
      {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},
      {"inOutQuad", Ease::InOutQuad}, {"inCubic", Ease::InCubic},
      {"outCubic", Ease::OutCubic},   {"inOutCubic", Ease::InOutCubic},
      {"inBack", Ease::InBack},       {"outBack", Ease::OutBack},
      {"inOutBack", Ease::InOutBack}, {"outElastic", Ease::OutElastic},
      {"outBounce", Ease::OutBounce},
  };
  // The match is exact, including case: "InQuad" finds nothing.
  for (const auto& n : kNames)
    if (n.name == name) return n.ease;
  return std::nullopt;
}

}  // namespace engine::Easing
