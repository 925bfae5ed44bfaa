#pragma once
// The pictures both render benchmarks draw: the same recipes, so the engine's frame and the bare
// one fill the same pixels.
#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRecipe.h"

namespace bench_pictures {

inline const std::array<engine::Color, 4> kTints = {engine::Color::Hex(0xFFD21F), engine::Color::Hex(0xE8402F),
                                                   engine::Color::Hex(0xB07A45), engine::Color::Hex(0x3C8DEB)};

// The five world sprites, used in turn by the 300 spinning ones.
inline std::vector<engine::SpriteRef> WorldSprites() {
  using namespace engine;
  return {Sprite::Create(SpriteRecipe::Box({1, 1}, kTints[2]).Gradient(Color::Hex(0xC98D55), Color::Hex(0x8E5E33))),
          Sprite::Create(SpriteRecipe::Capsule({1.2f, 0.3f}, kTints[0])),
          Sprite::Create(SpriteRecipe::Circle(0.6f, kTints[0]).TargetMark({0, 0}, 0.3f)),
          Sprite::Create(SpriteRecipe::Polygon(Shapes::Gear(8, 0.4f, 0.3f), Color::Hex(0x9AA0A6))),
          Sprite::Create(SpriteRecipe::Polygon(Shapes::Star(5, 0.4f, 0.2f), kTints[1]))};
}

// The sliced face of one widget in four.
inline engine::SpriteRef ButtonFace() {
  using namespace engine;
  return Sprite::Create(SpriteRecipe::Box({120, 120}, Color::Hex(0x3DBE5A), 30).Sliced(40).Resolution(1));
}

// What the last frame asked of the rasteriser: "fill" in screens (overdraw included), draw
// calls, texture changes, items hidden under opaque ones, items drawn only in part.
inline void CountDrawing(benchmark::State& state, const engine::RenderSystem& render) {
  const engine::DrawStats s = render.drawStats();
  const double screen = static_cast<double>(render.screenWidth()) * static_cast<double>(render.screenHeight());
  state.counters["fill"] = screen > 0 ? s.filledPixels / screen : 0;
  state.counters["calls"] = s.drawCalls;
  state.counters["textures"] = s.textures;
  state.counters["hidden"] = s.hidden;
  state.counters["trimmed"] = s.trimmed;
}

}  // namespace bench_pictures
