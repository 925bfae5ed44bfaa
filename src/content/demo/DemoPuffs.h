#pragma once
// Bursts of dust puffs that fly out, grow and fade, drawn as plain sprites. (The engine's
// ParticleSystem takes over once it is in.)
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace game::demo {

class DemoPuffs : public engine::Renderer {
 public:
  engine::SpriteRef sprite;
  int count = 24;
  float period = 2.5f;
  float lifetime = 1.4f;
  engine::Color color = engine::Color::Hex(0xB8A48C);

  void Update() override;
  void Draw(engine::DrawList& list) override;

 private:
  struct Puff {
    engine::Vec2 position, velocity;
    float age, size, spin, rotation;
  };
  std::vector<Puff> puffs_;
  float untilNext_ = 0.2f;
};

}  // namespace game::demo
