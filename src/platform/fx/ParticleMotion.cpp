/*
 * Advances particles in place and turns each one into a sprite to draw, with no state of its own.
 * Callers must pass gravity in the same space as the particles' positions.
 */
#include "platform/fx/ParticleMotion.h"

namespace engine {

void MoveParticles(std::vector<Particle>& particles, float dt, Vec2 gravity, float drag) {
  // Dividing keeps the factor above 0 however large drag or dt gets, so drag never reverses a
  // particle: drag 2 over 0.5 s halves the speed.
  const float damping = drag > 0 ? 1.0f / (1.0f + drag * dt) : 1.0f;
  for (Particle& p : particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.velocity *= damping;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

SpriteDraw DrawnParticle(const Particle& p, Vec2 position, float scale, float turn, const FloatCurve& sizeOverLifetime,
                         const ColorGradient& colorOverLifetime, const Sprite* sprite, int sortingOrder) {
  // Needs a lifetime above 0.
  const float life = p.age / p.lifetime;
  const float size = p.size * scale * sizeOverLifetime.Evaluate(life);
  const Color over = colorOverLifetime.Evaluate(life);
  return SpriteDraw{.sprite = sprite,
                    .position = position,
                    .size = {size, size},
                    .rotation = p.rotation + turn,
                    .color = Color{p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a},
                    .sortingOrder = sortingOrder};
}

}  // namespace engine
