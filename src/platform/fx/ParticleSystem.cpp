/*
 * Emits, ages and draws the particles of one effect. Play resets the cycle counters, Step moves
 * the live particles and then lets EmitDue work out how many births the elapsed time owes, and
 * EmitOne rolls each new particle. Two flags carry the state: emitting_ ends with the cycle or
 * Stop, while playing_ lasts after a finished cycle until the last particle is gone. The random
 * draws come from one generator per system, so their order is part of a seeded effect's look.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/render/SpriteRecipe.h"

namespace engine {
namespace {
constexpr float kSimulateStep = 1.0f / 60.0f;

// Built on first use and then shared by every system without a sprite; the static keeps it alive
// for the raw pointer that drawnSprite returns.
SpriteRef DefaultDot() {
  static SpriteRef dot = Sprite::Create(
      SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ellipse, .size = {1, 1}}, {1, 1}, Color::White())
          .Resolution(32)
          .Named("particle dot"));
  return dot;
}

// splitmix64: small, fast and the same on every machine.
uint64_t NextBits(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
  if (!registered_) return;
  // At shutdown the engine may be gone before this component, so a null engine is accepted.
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->GetSystem<ParticleUpdateSystem>()) sys->Unregister(this);
}

// ---- lifecycle ------------------------------------------------------------------------------

void ParticleSystem::Awake() {
  // Emit can draw numbers before Awake runs, in which case NextFloat has seeded already and the
  // sequence must not start over. A later change of randomSeed has no effect.
  if (!seeded_) {
    rng_ = randomSeed ? randomSeed : Random::NextBits();
    seeded_ = true;
  }
}

void ParticleSystem::OnEnable() {
  if (auto* sys = Engine::Current().GetSystem<ParticleUpdateSystem>()) {
    sys->Register(this);
    registered_ = true;
  } else {
    Debug::Log("ParticleSystem \"" + gameObject().name() + "\": the engine has no ParticleUpdateSystem; it will not move");
  }
  if (playOnAwake) {
    // Clearing playing_ makes Play start from the beginning; otherwise a system disabled in
    // mid-cycle would just carry on.
    particles_.clear();
    playing_ = false;
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  if (!registered_) return;
  if (auto* sys = Engine::Current().GetSystem<ParticleUpdateSystem>()) sys->Unregister(this);
  registered_ = false;
}

// ---- control --------------------------------------------------------------------------------

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    // Both flags are needed: a finished one-shot whose particles still live is playing but not
    // emitting, and it starts a new cycle here. Its live particles stay.
    if (p.playing_ && p.emitting_) return;  // already playing: carries on
    p.playing_ = true;
    p.emitting_ = true;
    p.cycleTime_ = 0;
    p.rateAccumulator_ = 0;
    p.burstCyclesFired_.assign(p.bursts.size(), 0);
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    p.playing_ = false;
    p.emitting_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForSelfAndChildren(withChildren, [&](ParticleSystem& p) {
    if (restart) {
      p.particles_.clear();
      p.playing_ = false;
      // The outer call already visits the children, so reaching them again here would restart ones
      // that have been moved on.
      p.Play(false);
    }
    // The last step takes the remainder: 0.04 s runs as two steps of 1/60 s and one of about
    // 0.0067 s. Zero or negative seconds run none.
    for (float left = std::max(0.0f, seconds); left > 0; left -= kSimulateStep)
      p.Step(std::min(left, kSimulateStep));
  });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!IsStopped()) return true;
  if (!withChildren) return false;
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
    if (!p->IsStopped()) return true;
  return false;
}

// ---- simulation -----------------------------------------------------------------------------

float ParticleSystem::NextFloat() {
  if (!seeded_) {
    rng_ = randomSeed ? randomSeed : Random::NextBits();
    seeded_ = true;
  }
  // The top 24 bits fit a float exactly, so the result goes from 0 to just below 1 and never
  // rounds up to 1.
  return static_cast<float>(NextBits(rng_) >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped before any random number is drawn; the live ones are
  // not replaced.
  if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
  Particle p;
  // Direction 90 with spread 30 gives angles from 75 to 105.
  float angle = direction + (NextFloat() - 0.5f) * spreadAngle;
  float speed = Pick(startSpeed);
  Vec2 offset{};
  if (shapeRadius > 0) {
    // The square root offsets the larger area further out: with radius 2, a draw of 0.25 gives r
    // 1, so a quarter of the particles fall in the inner quarter of the area.
    float r = shapeRadius * std::sqrt(NextFloat());  // uniform over the disc
    offset = Vec2{r, 0}.Rotated(NextFloat() * 360.0f);
  }
  Vec2 heading = Vec2{1, 0}.Rotated(angle);
  if (simulationSpace == SimulationSpace::World) {
    // World particles take the emitter's place and heading once, at birth, and stay behind when it
    // moves; local ones are transformed at drawing time and move with it.
    const Transform& t = transform();
    p.position = t.TransformPoint(offset);
    p.velocity = t.TransformDirection(heading) * speed;
  } else {
    p.position = offset;
    p.velocity = heading * speed;
  }
  // The floor keeps age / lifetime finite when the particle is drawn.
  p.lifetime = std::max(1e-3f, Pick(startLifetime));
  p.size = Pick(startSize);
  p.rotation = Pick(startRotation);
  p.angularVelocity = Pick(angularVelocity);
  p.color = startColor;
  if (!startColorChoices.empty()) {
    size_t pick = static_cast<size_t>(NextFloat() * static_cast<float>(startColorChoices.size()));
    p.color = startColorChoices[std::min(pick, startColorChoices.size() - 1)];
  }
  particles_.push_back(p);
}

void ParticleSystem::EmitDue(float from, float to) {
  if (rateOverTime > 0 && to > from) {
    // The fraction is carried to the next call, so low rates still emit: 10 per second over 0.25 s
    // owes 2.5, emits 2 and keeps 0.5.
    rateAccumulator_ += rateOverTime * (to - from);
    int n = static_cast<int>(rateAccumulator_);
    rateAccumulator_ -= static_cast<float>(n);
    Emit(n);
  }
  // The burst list is public and can change size while playing; new entries start with nothing
  // fired.
  if (burstCyclesFired_.size() != bursts.size()) burstCyclesFired_.resize(bursts.size(), 0);
  for (size_t i = 0; i < bursts.size(); ++i) {
    const ParticleBurst& b = bursts[i];
    int& fired = burstCyclesFired_[i];
    // The fired count, not `from`, prevents repeats, so a long step catches up: time 0, 3 cycles
    // and interval 0.1 all fire by 0.25. A cycles value below 1 still fires once.
    while (fired < std::max(1, b.cycles) && b.time + static_cast<float>(fired) * b.interval <= to) {
      Emit(b.count);
      ++fired;
    }
  }
}

void ParticleSystem::Step(float dt) {
  // Most effects on a map sit idle between bursts: nothing to age and nothing to emit.
  if (!emitting_ && particles_.empty()) {
    playing_ = false;
    return;
  }
  if (dt < 0) dt = 0;
  // Live particles age and move.
  Vec2 g = simulationSpace == SimulationSpace::Local ? transform().InverseTransformDirection(gravity) : gravity;
  // Moving before emitting means newborn particles are not aged by the step that creates them.
  MoveParticles(particles_, dt, g, drag);

  // New ones are born at the end of the step, where the emitter is now; frozen time emits none.
  if (emitting_ && dt > 0) {
    float cycle = std::max(duration, 1e-3f);
    float from = cycleTime_;
    float to = cycleTime_ + dt;
    // Cycle ends are handled one by one so that bursts and rate of every cycle are honoured.
    for (int guard = 0; to >= cycle && guard < 64; ++guard) {
      EmitDue(from, cycle);
      if (!looping) {
        emitting_ = false;
        break;
      }
      burstCyclesFired_.assign(bursts.size(), 0);
      from = 0;
      to -= cycle;
    }
    if (emitting_) EmitDue(from, to);
    cycleTime_ = emitting_ ? to : cycle;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

const Sprite* ParticleSystem::drawnSprite() const { return sprite ? sprite.get() : DefaultDot().get(); }

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty()) return;
  const Sprite* s = drawnSprite();
  float scale = 1.0f;
  float turn = 0.0f;
  if (simulationSpace == SimulationSpace::Local) {
    // The absolute value keeps sizes positive on a mirrored object; only the x scale counts, as
    // particles are drawn square.
    scale = std::fabs(transform().lossyScale().x);
    turn = transform().rotation();
  }
  for (const Particle& p : particles_)
    list.Add(DrawnParticle(p, WorldPosition(p), scale, turn, sizeOverLifetime, colorOverLifetime, s, sortingOrder()));
}

}  // namespace engine
