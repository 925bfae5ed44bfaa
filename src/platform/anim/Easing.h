#pragma once
// Easing curves that shape a tween between two keys: t in 0..1 becomes a progress that may
// leave 0..1 on the way (the Back curves overshoot, which is how panels pop in).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  Step,  // holds the previous key's value, then jumps at the key
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  OutElastic,
  OutBounce,
};

namespace Easing {
float Evaluate(Ease ease, float t);
// "linear", "step", "inQuad", "outBack"...; nothing for an unknown name.
std::optional<Ease> FromName(std::string_view name);
}  // namespace Easing

}  // namespace engine
