#pragma once
// The state stream of a replay: what the world looked like on every frame: the camera's view,
// the frame's clock steps, a number shown over the picture (the score), marks (moments worth
// finding on the timeline), sounds started, and the world's sprites. Sprite renderers are coded
// as the scene holds them (SceneTrack: only what changed), particle effects by the rule that
// moves them (ParticleTrack: only what it cannot foresee); everything else drawn comes as
// items, quantised (1/128 unit, 1/8 degree, or coarser where the caller marks them) and
// delta-coded against the same item a frame earlier, so steady motion is predicted from the
// last step and costs little. Every kKeyframeEvery frames is coded whole, so the reader can
// jump anywhere, backwards too, by decoding at most that many frames.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/replay/ByteCoding.h"
#include "platform/replay/DrawFrame.h"
#include "platform/replay/ParticleTrack.h"
#include "platform/replay/SceneTrack.h"
#include "platform/replay/SpriteTable.h"

namespace engine {

namespace detail {
// An item in whole steps: position x y, size x y, rotation, pivot x y, colour r g b a, texture
// corners u0 v0 u1 v1, fill amount, flags (flips and fill method).
struct QuantItem {
  static constexpr int kFields = 17;
  int32_t sprite = 0, order = 0;  // sprite 0: a plain rectangle, or none yet (see lastOfSprite_)
  const Sprite* source = nullptr;  // the writer's: which sprite it was drawn with
  int32_t v[kFields] = {};
  int32_t velocity[kFields] = {};  // the change since the frame before: the prediction
  bool held = false;  // stood still for one frame, keeping its motion (no physics step ran)
  bool still = false;   // the writer's: no motion to carry on
  bool coarse = false;  // the writer's: kept coarse
};
}  // namespace detail

class DrawTrackWriter {
 public:
  static constexpr int kKeyframeEvery = 120;
  void Frame(const DrawFrame& frame) { Frame(frame, nullptr); }
  // With the scene's sprite renderers coded by `scene` (frame.items are the rest, by group).
  void Frame(const DrawFrame& frame, SceneTrackWriter* scene);
  const std::vector<uint8_t>& bytes() const { return out_.bytes(); }
  size_t size() const { return out_.size(); }
  int64_t frames() const { return frames_; }

 private:
  ByteWriter out_;
  int64_t frames_ = 0;
  SpriteTableWriter sprites_;
  ParticleTrackWriter particles_;
  std::vector<detail::QuantItem> previous_;
  std::vector<detail::QuantItem> scratch_;
  std::vector<SpriteDraw> previousDraws_;
  std::vector<std::vector<uint32_t>> previousBySprite_;
  std::vector<uint32_t> occurrences_;
  std::vector<detail::QuantItem> lastOfSprite_;  // by sprite index
  DrawFrame last_{};
};

class DrawTrackReader {
 public:
  // False when the stream is damaged. Sprites are found by key in this run's sprite cache;
  // those it has not made draw as plain rectangles.
  bool Open(const std::vector<uint8_t>& bytes);
  int64_t frames() const { return static_cast<int64_t>(offsets_.size()); }
  // The frame's contents; any frame, in any order.
  const DrawFrame& Get(int64_t frame);
  // The sprite keys this stream names (to make them before playing).
  const std::vector<std::string>& spriteKeys() const { return sprites_.keys(); }

 private:
  bool DecodeNext(ByteReader& in, size_t& knownKeys, bool collectKeys);
  std::vector<uint8_t> bytes_;
  std::vector<size_t> offsets_;
  std::vector<size_t> keysBefore_;  // sprite keys named before each frame
  SpriteTableReader sprites_;
  SceneTrackReader scene_;
  ParticleTrackReader particles_;
  std::vector<DrawFrame::Group> groups_;  // of the decoded frame's items
  std::vector<std::pair<uint32_t, SpriteDraw>> merged_;
  std::vector<detail::QuantItem> items_;
  DrawFrame current_{};
  int64_t eye_[3] = {};   // the camera in whole steps
  std::vector<detail::QuantItem> lastOfSprite_;  // by sprite index
  int64_t decoded_ = -1;  // the frame current_ holds
};

}  // namespace engine
