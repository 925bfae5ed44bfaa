#pragma once
// A particle effect on its object: emits sprites in bursts and at a steady rate, moves them with
// speed, spread, gravity and drag, spins them, and shades them by size and colour over their life.
// It is a Renderer: it draws its live particles with its sortingOrder. The ParticleUpdateSystem
// steps every active one after LateUpdate.
//
//   auto* dust = obj->AddComponent<ParticleSystem>();
//   dust->rateOverTime = 0;
//   dust->bursts = {{.time = 0, .count = 12}};
//   dust->startSpeed = {1, 3};
//   dust->spreadAngle = 120;
//   dust->sizeOverLifetime = FloatCurve::Between(0.6f, 1.6f);
//   dust->colorOverLifetime = ColorGradient::Between(Color::Hex(0x8A7A66), Color::Hex(0x8A7A66, 0));
//
// States: playing (emitting, or its non-looping cycle is over and particles still live),
// stopping (Stop was called; emission is over and the live particles finish their lives) and
// stopped (no emission and no live particles). Randomness is seeded from engine::Random when
// the system wakes (or from randomSeed), so runs repeat exactly.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/fx/ColorGradient.h"
#include "platform/fx/FloatCurve.h"
#include "platform/fx/ParticleMotion.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

// A value drawn uniformly between min and max for each particle.
struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float both) : min(both), max(both) {}
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0;       // seconds into the cycle
  int count = 10;
  int cycles = 1;       // how many times it repeats...
  float interval = 0.1f;  // ...this many seconds apart
};

enum class SimulationSpace { Local, World };

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  // Timing.
  float duration = 1;  // seconds of one emission cycle
  bool looping = false;
  bool playOnAwake = true;  // plays (from the start) whenever the object becomes active
  bool useUnscaledTime = false;

  // Each particle at birth.
  MinMax startLifetime{1};
  MinMax startSpeed{2};
  MinMax startSize{0.2f};
  MinMax startRotation{0};    // degrees
  MinMax angularVelocity{0};  // degrees per second: spin
  Color startColor = Color::White();
  std::vector<Color> startColorChoices;  // when set, each particle picks one (firework palettes)

  // Emission and shape: particles leave a disc of `shapeRadius` around the object, heading
  // `direction` degrees (counter-clockwise from +x, turned with the object) within +-spread/2.
  float rateOverTime = 10;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  float direction = 90;
  float spreadAngle = 30;
  float shapeRadius = 0;
  int maxParticles = 1000;

  // Motion.
  Vec2 gravity{0, 0};  // world units per second squared, in world axes
  float drag = 0;      // fraction of speed lost per second (puffs slow down)
  SimulationSpace simulationSpace = SimulationSpace::Local;

  // Over life, multiplying the start values.
  FloatCurve sizeOverLifetime;
  ColorGradient colorOverLifetime;

  // Drawing: the sprite of every particle (none: a soft round dot); sortingOrder is inherited.
  SpriteRef sprite;

  // 0: seeded from engine::Random when the system wakes; otherwise this seed.
  uint64_t randomSeed = 0;

  // Control. `withChildren` also reaches the particle systems on child objects.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);   // emission stops; live particles finish
  void Clear(bool withChildren = true);  // live particles vanish; emission goes on if playing
  // Moves the effect on by `seconds` now (in small steps); with `restart` it first clears and
  // plays from the beginning. It keeps playing afterwards as before.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  void Emit(int count);  // extra particles at once, playing or not

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  // Playing or with live particles, here or (withChildren) on a child.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return cycleTime_; }  // seconds into the current cycle

  // The sprite its particles are drawn with (a soft round dot when none is set).
  const Sprite* drawnSprite() const;

  // One step of `dt` seconds (what the ParticleUpdateSystem does every frame).
  void Step(float dt);
  void Draw(DrawList& list) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Fn> void ForSelfAndChildren(bool withChildren, Fn&& fn);
  void EmitOne();
  void EmitDue(float from, float to);
  Vec2 WorldPosition(const Particle& p) const;
  float NextFloat();  // 0..1
  float Pick(const MinMax& m) { return m.min + (m.max - m.min) * NextFloat(); }

  std::vector<Particle> particles_;
  std::vector<int> burstCyclesFired_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float rateAccumulator_ = 0;
  uint64_t rng_ = 0;
  bool seeded_ = false;
  bool registered_ = false;
};

}  // namespace engine
