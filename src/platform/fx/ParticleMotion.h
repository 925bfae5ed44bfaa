#pragma once
// How live particles move and how they are drawn, apart from any effect: a ParticleSystem and
// a replay of one share this, so a replayed puff moves and fades exactly as the live one did.
#include <vector>

#include "platform/core/Math.h"
#include "platform/fx/ColorGradient.h"
#include "platform/fx/FloatCurve.h"
#include "platform/render/DrawList.h"

namespace engine {

struct Particle {
  Vec2 position;  // in the simulation space
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float rotation = 0;         // degrees
  float angularVelocity = 0;  // degrees per second
  Color color;
};

// One step of `dt` seconds: every particle ages, falls by `gravity` (in the simulation space),
// slows by `drag` (the fraction of speed lost per second), moves and spins; the dead go.
void MoveParticles(std::vector<Particle>& particles, float dt, Vec2 gravity, float drag);

// A particle as drawn at `position` (in the world), its size times `scale`, turned by `turn`
// degrees more, sized and shaded over its life.
SpriteDraw DrawnParticle(const Particle& p, Vec2 position, float scale, float turn, const FloatCurve& sizeOverLifetime,
                         const ColorGradient& colorOverLifetime, const Sprite* sprite, int sortingOrder);

}  // namespace engine
