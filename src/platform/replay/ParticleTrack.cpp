/*
 * Codes particle effects by running one motion rule on both sides and storing what the rule gets
 * wrong. The writer keeps a copy of each effect in the rounded form the reader gets, steps it,
 * compares it with the live particles, and records nothing, the newly born ones or the whole list.
 * Read decodes a frame's records, steps the shown effects and then puts in the written particles;
 * Draw turns the result into sprite draws. Order matters: look and pose take effect before the
 * step, written particles after it. Restart on the writer goes with Clear on the reader.
 */
#include "platform/replay/ParticleTrack.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"

namespace engine {
namespace {
using detail::ParticleEffect;

// Record bits of an effect.
enum EffectBit : uint32_t { kHide = 1, kShow = 2, kLook = 4, kPose = 8, kBorn = 16, kWhole = 32 };
// Particle bits: the fields that are not what they usually are.
enum ParticleBit : uint32_t { kAged = 1, kTurned = 2, kSpinning = 4, kRecoloured = 8, kResized = 16 };

constexpr float kUnit = 128.0f;       // positions: 8 mm
constexpr float kSpeedUnit = 256.0f;  // velocities: 4 mm a second, a few millimetres over a puff's life
constexpr float kFine = 1024.0f;      // sizes, the object's axes and scale
constexpr float kAngle = 8.0f;        // degrees
// How far the copy may stray from the live effect before it is written whole again.
constexpr float kStrayDistance = 1.0f / 32.0f;
// One degree is eight rotation steps and 1/32 unit is four position steps, so rounding a particle
// as it is written does not by itself count as straying.
constexpr float kStrayDegrees = 1.0f;
// The reader checks decoded counts and slot ids against these bounds before they size a buffer or
// drive a loop.
constexpr uint64_t kMaxParticles = 1u << 20;
constexpr uint64_t kMaxKeys = 64;
constexpr uint64_t kMaxSlot = UINT32_MAX;

// Fields 0 and 1 are the origin, 2 to 5 the two axes, 6 the turn and 7 the scale. PoseOf fills
// them in this order, and Step and Draw pick them by number.
constexpr float kPoseScales[ParticleEffect::kPoseFields] = {kUnit, kUnit, kFine, kFine, kFine, kFine, kAngle, kFine};

// The effect's object as the reader places its particles: an origin and two axes (whatever
// chain of parents it hangs under), its turn and its scale.
void PoseOf(const ParticleSystem& ps, int32_t (&pose)[ParticleEffect::kPoseFields]) {
  const Transform& t = ps.transform();
  // Taking the origin away from the transformed unit points leaves the bare axes, with the turn,
  // scale and mirroring of the parents already in them.
  const Vec2 o = t.TransformPoint({0, 0}), ax = t.TransformPoint({1, 0}) - o, ay = t.TransformPoint({0, 1}) - o;
  // The scale loses its sign, so a mirrored object does not give its particles a negative size;
  // the mirroring stays in the axes.
  const float raw[ParticleEffect::kPoseFields] = {o.x, o.y, ax.x, ax.y, ay.x, ay.y, t.rotation(), std::fabs(t.lossyScale().x)};
  for (int f = 0; f < ParticleEffect::kPoseFields; ++f) pose[f] = Quantise(raw[f], kPoseScales[f]);
}

// The writer reads its pose through this as well, so its copy steps with the rounded angle the
// reader has, not with the live one.
float PoseValue(const ParticleEffect& e, int f) { return static_cast<float>(e.pose[f]) / kPoseScales[f]; }

// Stricter than ==, since 0 and -0 differ, and a NaN equals itself, so an unchanged NaN is not
// taken for a change.
bool SameBits(float a, float b) { return FloatBits(a) == FloatBits(b); }

// A particle in whole steps (age, lifetime: their bits; colour: packed), and back as the reader
// has it.
struct Quantised {
  int32_t x, y, vx, vy, size, rotation, spin;
  // Age and lifetime keep every bit because Close compares them exactly; rounded ones would fail
  // that test and force the effect to be written whole again.
  uint32_t age, lifetime, color;
  // PutParticle and GetParticle both build their particle here, so equal steps give equal floats
  // on both sides: 166 position steps come back as 1.296875.
  Particle Unpacked() const {
    return Particle{.position = {static_cast<float>(x) / kUnit, static_cast<float>(y) / kUnit},
                    .velocity = {static_cast<float>(vx) / kSpeedUnit, static_cast<float>(vy) / kSpeedUnit},
                    .age = FloatFromBits(age),
                    .lifetime = FloatFromBits(lifetime),
                    .size = static_cast<float>(size) / kFine,
                    .rotation = static_cast<float>(rotation) / kAngle,
                    .angularVelocity = static_cast<float>(spin) / kAngle,
                    .color = UnpackColor(color)};
  }
};

// Sets the base for the next particle of this effect, in this frame or a later one. Writer and
// reader must both do it after each particle, or the later differences add up wrongly. Velocity,
// turn and spin are written outright and need no base.
void Remember(ParticleEffect& e, const Quantised& q) {
  e.lastX = q.x, e.lastY = q.y, e.lastSize = q.size, e.lastColor = q.color, e.lastLifetime = q.lifetime;
}

// Writes a particle against the last one written and returns it as the reader will have it.
Particle PutParticle(ByteWriter& out, const Particle& p, ParticleEffect& e) {
  const Quantised q{.x = Quantise(p.position.x, kUnit),
                    .y = Quantise(p.position.y, kUnit),
                    .vx = Quantise(p.velocity.x, kSpeedUnit),
                    .vy = Quantise(p.velocity.y, kSpeedUnit),
                    .size = Quantise(p.size, kFine),
                    .rotation = Quantise(p.rotation, kAngle),
                    .spin = Quantise(p.angularVelocity, kAngle),
                    .age = FloatBits(p.age),
                    .lifetime = FloatBits(p.lifetime),
                    .color = PackColor(p.color)};
  // Age, turn and spin are usually 0, and colour and size usually match the last particle's. A
  // particle with all of that writes a mask of 0 and then five numbers: x, y, the two velocities
  // and the lifetime.
  const uint32_t mask = (q.age != 0 ? kAged : 0u) | (q.rotation != 0 ? kTurned : 0u) | (q.spin != 0 ? kSpinning : 0u) |
                        (q.color != e.lastColor ? kRecoloured : 0u) | (q.size != e.lastSize ? kResized : 0u);
  out.Unsigned(mask);
  out.Signed(Sub32(q.x, e.lastX));
  out.Signed(Sub32(q.y, e.lastY));
  out.Signed(q.vx);
  out.Signed(q.vy);
  // Lifetimes drawn from one range share their high bits.
  out.Unsigned(q.lifetime ^ e.lastLifetime);
  if (mask & kAged) out.Unsigned(q.age);
  if (mask & kTurned) out.Signed(q.rotation);
  if (mask & kSpinning) out.Signed(q.spin);
  if (mask & kRecoloured) out.Unsigned(q.color);
  if (mask & kResized) out.Signed(Sub32(q.size, e.lastSize));
  Remember(e, q);
  // The rounded particle, not `p`, goes into the writer's copy, so later comparisons see the error
  // the reader will show.
  return q.Unpacked();
}

// The reads must keep the order of PutParticle's writes. A second XOR with the same last lifetime
// restores the original bits. Read failures are not checked here; Read tests for them once the
// particles are in.
Particle GetParticle(ByteReader& in, ParticleEffect& e) {
  const uint32_t mask = static_cast<uint32_t>(in.Unsigned());
  Quantised q{};
  q.x = Add32(e.lastX, static_cast<int32_t>(in.Signed()));
  q.y = Add32(e.lastY, static_cast<int32_t>(in.Signed()));
  q.vx = static_cast<int32_t>(in.Signed());
  q.vy = static_cast<int32_t>(in.Signed());
  q.lifetime = static_cast<uint32_t>(in.Unsigned()) ^ e.lastLifetime;
  q.age = (mask & kAged) ? static_cast<uint32_t>(in.Unsigned()) : 0u;
  q.rotation = (mask & kTurned) ? static_cast<int32_t>(in.Signed()) : 0;
  q.spin = (mask & kSpinning) ? static_cast<int32_t>(in.Signed()) : 0;
  q.color = (mask & kRecoloured) ? static_cast<uint32_t>(in.Unsigned()) : e.lastColor;
  q.size = (mask & kResized) ? Add32(e.lastSize, static_cast<int32_t>(in.Signed())) : e.lastSize;
  Remember(e, q);
  return q.Unpacked();
}

// The copy still shows the live particle: the same age and life (so it dies on the same frame),
// within a few centimetres and a degree.
bool Close(const Particle& copy, const Particle& live) {
  // Velocity and spin are not compared: a change in them counts once it has carried the particle
  // past a limit. A NaN position or turn fails these tests and so counts as strayed.
  return SameBits(copy.age, live.age) && SameBits(copy.lifetime, live.lifetime) &&
         std::fabs(copy.position.x - live.position.x) <= kStrayDistance &&
         std::fabs(copy.position.y - live.position.y) <= kStrayDistance &&
         std::fabs(copy.rotation - live.rotation) <= kStrayDegrees;
}

// Compares everything PutLook writes, so one changed value sends the whole look again. A field
// added to the look belongs here, in PutLook and in GetLook.
bool SameLook(const ParticleEffect& e, const ParticleSystem& ps) {
  return e.source == ps.drawnSprite() && e.order == ps.sortingOrder() &&
         e.local == (ps.simulationSpace == SimulationSpace::Local) && e.unscaled == ps.useUnscaledTime &&
         SameBits(e.gravity.x, ps.gravity.x) && SameBits(e.gravity.y, ps.gravity.y) && SameBits(e.drag, ps.drag) &&
         e.size.keys() == ps.sizeOverLifetime.keys() && e.color.keys() == ps.colorOverLifetime.keys();
}

// Copies the live settings into `e` and writes from that copy, which the writer's own Step then
// uses. The sprite goes first because GetLook reads it first.
void PutLook(ByteWriter& out, ParticleEffect& e, const ParticleSystem& ps, SpriteTableWriter& sprites) {
  e.source = ps.drawnSprite();
  e.sprite = sprites.Put(out, e.source);
  e.order = ps.sortingOrder();
  e.local = ps.simulationSpace == SimulationSpace::Local;
  e.unscaled = ps.useUnscaledTime;
  e.gravity = ps.gravity;
  e.drag = ps.drag;
  e.size = ps.sizeOverLifetime;
  e.color = ps.colorOverLifetime;
  out.Signed(e.order);
  out.Unsigned((e.local ? 1u : 0u) | (e.unscaled ? 2u : 0u));
  // Exactly: the copy falls and slows by them.
  for (float v : {e.gravity.x, e.gravity.y, e.drag}) out.Unsigned(FloatBits(v));
  out.Unsigned(e.size.keys().size());
  for (const auto& [t, v] : e.size.keys()) out.Unsigned(FloatBits(t)), out.Unsigned(FloatBits(v));
  out.Unsigned(e.color.keys().size());
  for (const auto& [t, c] : e.color.keys())
    for (float v : {t, c.r, c.g, c.b, c.a}) out.Unsigned(FloatBits(v));
}

// Replaces the look only; the pose and the particles stay. False means a bad sprite entry, too
// many keys or a read past the end, and `e` may then be partly changed.
bool GetLook(ByteReader& in, ParticleEffect& e, SpriteTableReader& sprites, size_t& known, bool collect) {
  uint64_t number;
  if (!sprites.Read(in, known, collect, number)) return false;
  e.sprite = static_cast<uint32_t>(number);
  e.order = static_cast<int>(in.Signed());
  const uint64_t flags = in.Unsigned();
  e.local = flags & 1, e.unscaled = flags & 2;
  e.gravity.x = FloatFromBits(in.Unsigned());
  e.gravity.y = FloatFromBits(in.Unsigned());
  e.drag = FloatFromBits(in.Unsigned());
  const uint64_t sizeKeys = in.Unsigned();
  if (sizeKeys > kMaxKeys) return false;
  // Key adds to the curve, so it starts empty; otherwise the former look's keys would mix with the
  // new ones.
  e.size = FloatCurve{};
  for (uint64_t k = 0; k < sizeKeys; ++k) {
    const float t = FloatFromBits(in.Unsigned());
    e.size.Key(t, FloatFromBits(in.Unsigned()));
  }
  const uint64_t colorKeys = in.Unsigned();
  if (colorKeys > kMaxKeys) return false;
  e.color = ColorGradient{};
  for (uint64_t k = 0; k < colorKeys; ++k) {
    float v[5];
    for (float& x : v) x = FloatFromBits(in.Unsigned());
    e.color.Key(v[0], Color(v[1], v[2], v[3], v[4]));
  }
  return !in.failed();
}

// Does nothing when the id is absent. Erasing in place keeps the others in the order they were
// shown, which is the order Draw emits them.
void Forget(std::vector<uint32_t>& shown, uint32_t id) {
  auto it = std::find(shown.begin(), shown.end(), id);
  if (it != shown.end()) shown.erase(it);
}

}  // namespace

// Writer and reader both move their particles through this, so a change to the rule changes how
// existing streams play. A negative step counts as 0. For a local effect turned 90 degrees
// anticlockwise, world gravity (0, -10) becomes (-10, 0) in the object's space.
void detail::ParticleEffect::Step(float scaledStep, float unscaledStep) {
  if (particles.empty()) return;
  const float dt = std::max(0.0f, unscaled ? unscaledStep : scaledStep);
  // An effect in its object's space falls along the world's gravity turned into that space.
  const Vec2 g = local ? gravity.Rotated(-PoseValue(*this, 6)) : gravity;
  MoveParticles(particles, dt, g, drag);
}

// ---- writing ------------------------------------------------------------------------------------

void ParticleTrackWriter::PutId(uint32_t id) {
  // Ids are written as differences within the frame, which may be negative: 5, 9, 7 goes out as 5,
  // 4, -2.
  records_.Signed(static_cast<int64_t>(id) - lastId_);
  lastId_ = id;
  ++recordCount_;
}

// Drops only the visible flag. The look, pose and particles stay, and neither side steps a hidden
// effect, so a disabled one can come back with just what has changed since.
void ParticleTrackWriter::Hide(uint32_t id) {
  PutId(id);
  records_.Unsigned(kHide);
  ParticleEffect& e = effects_[id];
  e.visible = false;
}

// With the copies gone, each effect that has live particles is next written with its look and its
// whole list. No hide records are made for what was shown, so the reader has to be cleared at the
// same point.
void ParticleTrackWriter::Restart() {
  for (ParticleEffect& e : effects_) e = ParticleEffect{};
  shown_.clear();
  stepsKnown_ = false;
}

// Writes one frame: a head number, the two steps if they changed, then a record for each effect
// that needs one. It must run once for every frame, since the copies advance by one step per call.
void ParticleTrackWriter::Write(ByteWriter& out, SpriteTableWriter& sprites,
                                const std::vector<ParticleSlot>& systems, float scaledStep, float unscaledStep) {
  ++frame_;
  const bool newSteps = !stepsKnown_ || FloatBits(scaledStep) != scaledBits_ || FloatBits(unscaledStep) != unscaledBits_;
  for (const ParticleSlot& slot : systems) {
    const ParticleSystem& ps = *slot.system;
    // The list may move when it grows, so the reference below is taken after this.
    if (effects_.size() <= slot.id) effects_.resize(static_cast<size_t>(slot.id) + 1);
    ParticleEffect& e = effects_[slot.id];
    // Marked before the early exits, so that an idle or disabled effect is not taken for one that
    // has gone.
    e.seen = frame_;
    const std::vector<Particle>& live = ps.particles();
    // Idle effects (most of them, most of the time) cost a look at two lists.
    if (live.empty() && e.particles.empty()) continue;
    if (!ps.isActiveAndEnabled()) {
      if (e.visible) Hide(slot.id), Forget(shown_, slot.id);
      continue;
    }
    uint32_t mask = 0;
    int32_t pose[ParticleEffect::kPoseFields] = {};
    if (!e.visible) mask |= kShow;
    // An effect not yet known has no look to compare with and always gets one.
    if (!e.known || !SameLook(e, ps)) mask |= kLook;
    const bool local = ps.simulationSpace == SimulationSpace::Local;
    // World-space particles already hold world positions, so only local effects need a pose.
    if (local) {
      PoseOf(ps, pose);
      if (!e.known || std::memcmp(pose, e.pose, sizeof pose) != 0) mask |= kPose;
    }
    // Look and pose first: the reader steps with them.
    lookAndPose_.Clear();
    // Gathered aside because the mask goes out ahead of these bytes, yet is complete only after
    // the step and the comparison below.
    if (mask & kLook) PutLook(lookAndPose_, e, ps, sprites);
    if (mask & kPose) {
      // One bit for each changed field, then their differences in field order: a move along x with
      // a turn gives 1 + 64 = 65 and two numbers.
      uint32_t changed = 0;
      for (int f = 0; f < ParticleEffect::kPoseFields; ++f) changed |= pose[f] != e.pose[f] ? 1u << f : 0u;
      lookAndPose_.Unsigned(changed);
      for (int f = 0; f < ParticleEffect::kPoseFields; ++f)
        if (changed & (1u << f)) lookAndPose_.Signed(Sub32(pose[f], e.pose[f]));
      std::memcpy(e.pose, pose, sizeof pose);
    }
    if (mask & kShow) e.visible = true, shown_.push_back(slot.id);
    // The reader's step, then what it cannot foresee.
    const bool wasKnown = e.known;
    e.Step(scaledStep, unscaledStep);
    const size_t kept = e.particles.size();
    // The live list must begin with the copy's survivors in the same order; anything after them
    // was born this frame. If the copy has 8 left and 11 are live, the last 3 are born. A list in
    // another order fails the comparison and is written whole.
    bool follows = wasKnown && live.size() >= kept;
    for (size_t i = 0; follows && i < kept; ++i) follows = Close(e.particles[i], live[i]);
    if (!follows) {
      // This also covers a live effect that was emptied early: a whole record with a count of 0
      // clears the reader's list.
      mask |= kWhole;
      e.particles.clear();
    } else if (live.size() > kept) {
      mask |= kBorn;
    }
    e.known = true;
    // No record is needed, because the reader steps every shown effect whether or not it is named.
    if (mask == 0) continue;  // moved by the rule alone
    PutId(slot.id);
    records_.Unsigned(mask);
    records_.Append(lookAndPose_);
    if (mask & (kBorn | kWhole)) {
      const size_t from = mask & kWhole ? 0 : kept;
      records_.Unsigned(live.size() - from);
      for (size_t i = from; i < live.size(); ++i) e.particles.push_back(PutParticle(records_, live[i], e));
    }
  }
  // Effects whose renderer went.
  for (size_t k = shown_.size(); k-- > 0;) {
    // Going from the back lets an entry be erased without shifting those still to be visited.
    const uint32_t id = shown_[k];
    if (effects_[id].seen == frame_) continue;
    Hide(id);
    effects_[id] = ParticleEffect{};
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // The count of records and whether the steps changed, in one number.
  out.Unsigned(static_cast<uint64_t>(recordCount_) << 1 | (newSteps ? 1u : 0u));
  // A head of 7 means three records and new steps. The steps go ahead of the records, as Read
  // expects them.
  if (newSteps) {
    scaledBits_ = FloatBits(scaledStep), unscaledBits_ = FloatBits(unscaledStep);
    out.Unsigned(scaledBits_), out.Unsigned(unscaledBits_);
    stepsKnown_ = true;
  }
  // The records were held back until now because their count is part of the head.
  out.Append(records_);
  records_.Clear();
  recordCount_ = 0;
  // Read counts ids from 0 in each frame, so the writer must too.
  lastId_ = 0;
}

// ---- reading ------------------------------------------------------------------------------------

void ParticleTrackReader::Clear() {
  // The step lengths can stay, since the writer sends both again after a Restart.
  effects_.clear();
  shown_.clear();
}

// Decodes all the records first and moves the particles only afterwards. A false return can leave
// effects partly changed.
bool ParticleTrackReader::Read(ByteReader& in, SpriteTableReader& sprites, size_t& known, bool collect) {
  const uint64_t head = in.Unsigned();
  if (head & 1) {
    scaledStep_ = FloatFromBits(in.Unsigned());
    unscaledStep_ = FloatFromBits(in.Unsigned());
  }
  const uint64_t count = head >> 1;
  // A record takes at least two bytes, so a count above the bytes left is refused before the loop.
  if (in.failed() || count > in.remaining()) return false;
  born_.clear();
  whole_.clear();
  int64_t lastId = 0;
  for (uint64_t r = 0; r < count; ++r) {
    const int64_t id = Add64(lastId, in.Signed());
    lastId = id;
    const uint32_t mask = static_cast<uint32_t>(in.Unsigned());
    // kWhole is the highest bit in use, so a mask of 64 or more is damage.
    if (in.failed() || id < 0 || static_cast<uint64_t>(id) > kMaxSlot || mask >= (kWhole << 1)) return false;
    const uint32_t slot = static_cast<uint32_t>(id);
    ParticleEffect& e = effects_[slot];
    // A hide ends the record: nothing follows its mask.
    if (mask & kHide) {
      if (e.visible) Forget(shown_, slot);
      e.visible = false;
      continue;
    }
    if (mask & kLook) {
      if (!GetLook(in, e, sprites, known, collect)) return false;
    } else if (!e.known) {
      // Without a look there is no sprite, gravity or curve to work with, so a first record that
      // lacks one is refused.
      return false;
    }
    if (mask & kPose) {
      const uint32_t changed = static_cast<uint32_t>(in.Unsigned());
      for (int f = 0; f < ParticleEffect::kPoseFields; ++f)
        if (changed & (1u << f)) e.pose[f] = Add32(e.pose[f], static_cast<int32_t>(in.Signed()));
    }
    // The visibility check keeps a slot from entering shown_ twice, which would step and draw it
    // twice a frame.
    if ((mask & kShow) && !e.visible) e.visible = true, shown_.push_back(slot);
    e.known = true;
    if (mask & (kBorn | kWhole)) {
      const uint64_t n = in.Unsigned();
      // Checked before the reserve, so a damaged count cannot ask for a huge buffer.
      if (in.failed() || n > kMaxParticles || n > in.remaining()) return false;
      std::vector<Particle> particles;
      particles.reserve(static_cast<size_t>(n));
      for (uint64_t i = 0; i < n; ++i) particles.push_back(GetParticle(in, e));
      (mask & kWhole ? whole_ : born_).emplace_back(slot, std::move(particles));
    }
  }
  if (in.failed()) return false;
  // Steps before the decoded particles go in: those were written as they stand on this frame, and
  // a step now would carry them one frame too far.
  for (uint32_t slot : shown_) effects_[slot].Step(scaledStep_, unscaledStep_);
  for (auto& [slot, particles] : whole_) effects_[slot].particles = std::move(particles);
  // Born particles go after the survivors, the order in which the writer's copy holds them.
  for (auto& [slot, particles] : born_) {
    std::vector<Particle>& to = effects_[slot].particles;
    to.insert(to.end(), particles.begin(), particles.end());
  }
  return true;
}

// Appends to `out` without clearing it. Each draw is paired with its slot, so the caller can tell
// which effect it belongs to.
void ParticleTrackReader::Draw(const SpriteTableReader& sprites, std::vector<std::pair<uint32_t, SpriteDraw>>& out) const {
  for (uint32_t slot : shown_) {
    const ParticleEffect& e = effects_.at(slot);
    if (e.particles.empty()) continue;
    const Sprite* sprite = sprites.sprite(e.sprite);
    const Vec2 origin{PoseValue(e, 0), PoseValue(e, 1)}, ax{PoseValue(e, 2), PoseValue(e, 3)}, ay{PoseValue(e, 4), PoseValue(e, 5)};
    // World-space particles take no turn or scale from the object.
    const float turn = e.local ? PoseValue(e, 6) : 0.0f, scale = e.local ? PoseValue(e, 7) : 1.0f;
    for (const Particle& p : e.particles) {
      // With origin (2, 1), axes (0, 1) and (-1, 0) and a particle at (3, 0), the place is (2, 4).
      const Vec2 at = e.local ? origin + ax * p.position.x + ay * p.position.y : p.position;
      out.push_back({slot, DrawnParticle(p, at, scale, turn, e.size, e.color, sprite, e.order)});
    }
  }
}

}  // namespace engine
