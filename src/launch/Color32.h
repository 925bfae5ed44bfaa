#pragma once
// A colour in 8-bit channels, for values whose byte steps matter (a damage overlay's alpha is
// the damage level, halved with the remainder dropped).
#include <cstdint>

#include "platform/core/Math.h"

namespace game {

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static Color32 From(engine::Color c) {
    auto byte = [](float v) {
      return static_cast<uint8_t>(engine::Mathf::RoundToInt(engine::Mathf::Clamp01(v) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  engine::Color ToColor() const { return engine::Color::RGB(r, g, b, a); }
};

}  // namespace game
