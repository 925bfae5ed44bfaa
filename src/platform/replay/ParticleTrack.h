#pragma once
// The particle effects of a state stream, coded by the rule that moves them rather than as
// drawn. A live particle ages, falls, slows and spins by MoveParticles alone, so the writer keeps
// the copy of each effect that the reader will have, steps it as the reader will (with the
// frame's exact steps) and writes only what the rule cannot know: the particles born this frame,
// the effect's look and, for an effect that lives in its object's space, where the object is.
// Where the copy strays from the live effect (cleared, run ahead, more than a few centimetres
// off), the effect is written whole again; a keyframe writes every live effect whole. A puff of
// dust then costs its birth and nothing more, where drawn items cost every frame.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/fx/ColorGradient.h"
#include "platform/fx/FloatCurve.h"
#include "platform/fx/ParticleMotion.h"
#include "platform/render/DrawList.h"
#include "platform/replay/ByteCoding.h"
#include "platform/replay/SpriteTable.h"

namespace engine {

class ParticleSystem;

// A particle effect of the scene under its renderer slot's number.
struct ParticleSlot {
  const ParticleSystem* system = nullptr;
  uint32_t id = 0;
};

namespace detail {
// An effect as the reader knows it (the writer keeps the same).
struct ParticleEffect {
  static constexpr int kPoseFields = 8;  // origin x y, axes x y (of x and y), rotation, scale
  bool known = false;    // written whole since the last keyframe
  bool visible = false;  // active and enabled: stepped and drawn
  bool local = false, unscaled = false;
  uint32_t sprite = 0;  // the sprite table's number
  int order = 0;
  Vec2 gravity{};
  float drag = 0;
  FloatCurve size;
  ColorGradient color;
  int32_t pose[kPoseFields] = {};  // whole steps (see ParticleTrack.cpp)
  std::vector<Particle> particles;
  // The last particle written, which the next is written against.
  int32_t lastX = 0, lastY = 0, lastSize = 0;
  uint32_t lastColor = 0, lastLifetime = 0;
  // Writer's only.
  const Sprite* source = nullptr;
  uint64_t seen = 0;

  void Step(float scaledStep, float unscaledStep);
};
}  // namespace detail

class ParticleTrackWriter {
 public:
  // At a keyframe: the reader starts afresh, so every live effect is written whole.
  void Restart();
  // This frame's effects (in `systems`, after their step of scaledStep or unscaledStep seconds).
  void Write(ByteWriter& out, SpriteTableWriter& sprites, const std::vector<ParticleSlot>& systems,
             float scaledStep, float unscaledStep);
  // Effects the reader still shows (their renderers may have gone since).
  bool live() const { return !shown_.empty(); }

 private:
  void Hide(uint32_t id);
  void PutId(uint32_t id);
  std::vector<detail::ParticleEffect> effects_;  // by slot number
  std::vector<uint32_t> shown_;                   // the visible ones
  uint32_t scaledBits_ = 0, unscaledBits_ = 0;
  bool stepsKnown_ = false;
  uint64_t frame_ = 0;
  ByteWriter records_, lookAndPose_;
  uint32_t recordCount_ = 0;
  int64_t lastId_ = 0;
};

class ParticleTrackReader {
 public:
  void Clear();
  // One frame's records; false when they make no sense.
  bool Read(ByteReader& in, SpriteTableReader& sprites, size_t& knownSprites, bool collectSprites);
  bool empty() const { return shown_.empty(); }
  // Every visible effect's particles as drawn, under its slot's number.
  void Draw(const SpriteTableReader& sprites, std::vector<std::pair<uint32_t, SpriteDraw>>& out) const;

 private:
  std::unordered_map<uint32_t, detail::ParticleEffect> effects_;  // by slot number (a damaged one may be any)
  std::vector<uint32_t> shown_;  // slot numbers of the visible effects
  float scaledStep_ = 0, unscaledStep_ = 0;
  std::vector<std::pair<uint32_t, std::vector<Particle>>> born_, whole_;  // this frame's, applied after the step
};

}  // namespace engine
