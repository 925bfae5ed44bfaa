#pragma once
// The sprite renderers of a state stream, coded as the scene holds them rather than as drawn:
// each renderer is a slot (visible or not, sprite, colour, flips, order) on a node, and each
// node is a transform with its parent and local pose. A frame writes only what changed: a
// slot whose fields differ, and the nodes above a renderer whose world version moved. A camera
// that moves is one node, not every backdrop tile under it. A frame in which nothing was made,
// shown, hidden, restyled or reparented looks at no renderer: only at the transforms touched
// in it (Transform::touched), those above a renderer shown, in the order a walk over every
// renderer meets them, so it writes what that walk would. Local poses are
// quantised (1/128 unit, 1/8 degree, 1/1024 of scale) and predicted from their last step.
// Particle effects are coded by the ParticleTrack and renderers of other kinds are drawn as
// items by the DrawTrack, each under its slot's number, so the reader puts everything back in
// the draw order.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/DrawList.h"
#include "platform/replay/ByteCoding.h"
#include "platform/replay/DrawFrame.h"
#include "platform/replay/ParticleTrack.h"
#include "platform/replay/SpriteTable.h"

namespace engine {

class Renderer;
class Transform;

class SceneTrackWriter {
 public:
  static constexpr int kPoseFields = 5;  // local x, y, rotation, scale x, y
  // Pose fields in lanes of eight (the last three always zero), so a node is quantised and
  // predicted in a few vector steps.
  static constexpr int kLanes = 8;
  // Brings the list of renderers up to date and puts what the renderers it does not code drew
  // (their world items, by slot) in frame.items, and the steps the particle effects took.
  void Prepare(DrawFrame& frame);
  // This frame's changes (everything on a keyframe).
  void Write(ByteWriter& out, bool key, SpriteTableWriter& sprites);
  // The particle effects, coded by the ParticleTrack (as of the last Prepare).
  const std::vector<ParticleSlot>& particleSystems() const { return particleSlots_; }

 private:
  struct Node {
    alignas(16) float raw[kLanes] = {};  // as last looked at (unchanged: no need to quantise)
    alignas(16) int32_t v[kLanes] = {};
    alignas(16) int32_t velocity[kLanes] = {};
    Transform* transform = nullptr;
    const Transform* parentTransform = nullptr;
    uint64_t subtree = 0;  // its subtree version when written: unchanged, so is its local pose
    uint64_t checked = 0;  // the frame it was last looked at
    uint64_t shown = 0;    // the last walk over every renderer found one shown at or below it
    uint32_t rank = 0;     // the order that walk met it in
    int32_t parent = -1;
    bool declared = false;
    bool moved = false;  // its parent changed since it was last written
    ObjectHandle handle{};
  };
  enum class Kind : uint8_t { Sprite, Drawn, Particles, Skipped };
  struct Slot {
    Renderer* renderer = nullptr;
    ObjectHandle handle{};
    uint32_t id = 0;
    Kind kind = Kind::Skipped;
    int32_t node = -1;
    uint64_t version = ~0ull;  // the world version of its transform when last looked at
    bool declared = false;
    bool visible = false;
    const Sprite* sprite = nullptr;
    uint32_t spriteNumber = 0;
    Color color{};
    bool flipX = false, flipY = false;
    int order = 0;
    uint64_t look = ~0ull;  // the renderer's look version when last compared
  };
  void Resync();
  void WriteAll(SpriteTableWriter& sprites);
  void WriteTouched();
  int32_t NodeFor(Transform* t);
  void CheckNode(int32_t index);
  void WriteNode(Node& n, int32_t index, const float (&raw)[kLanes]);
  void WriteSlot(Slot& s, SpriteTableWriter& sprites);
  void Hide(Slot& s);
  void PutSlotId(uint32_t id);

  uint64_t registryVersion_ = ~0ull;
  // What the last frame saw of the renderers' registry and looks, the tree and the touched list.
  uint64_t registrySeen_ = ~0ull, lookChanges_ = ~0ull, structureChanges_ = ~0ull, touchedEpoch_ = 0;
  uint64_t frame_ = 0;
  uint64_t shownFrame_ = 0;  // the frame of the last walk over every renderer
  std::vector<int32_t> byRank_;          // the nodes that walk met, in its order
  std::vector<uint64_t> touchedRanks_;   // a bit for each of them touched, while looking
  uint32_t nextId_ = 1;
  // By kind, each in the renderers' draw order (their ids rise with it).
  std::vector<Slot> sprites_, drawn_, particles_, skipped_;
  std::vector<ParticleSlot> particleSlots_;
  std::vector<Node> nodes_;
  std::vector<int32_t> nodeOfObject_;  // by the object's handle index (its handle tells a reused one)
  static constexpr size_t kMaxNodeRecord = 10 * (3 + kPoseFields);  // varints of at most 10 bytes
  std::vector<uint8_t> nodeBuf_;  // this frame's node records (nodeUsed_ bytes of it)
  size_t nodeUsed_ = 0;
  ByteWriter slotBytes_;
  uint32_t nodeCount_ = 0, slotCount_ = 0;
  int64_t lastNode_ = 0, lastSlot_ = 0;  // the numbers written last in this frame
  DrawList scratch_;
};

class SceneTrackReader {
 public:
  void Clear();
  // One frame's changes; false when they make no sense.
  bool Read(ByteReader& in, SpriteTableReader& sprites, size_t& knownSprites, bool collectSprites);
  bool empty() const { return slots_.empty(); }
  // The visible sprites with their slot numbers, in slot order.
  void Draw(const SpriteTableReader& sprites, std::vector<std::pair<uint32_t, SpriteDraw>>& out);

 private:
  struct Node {
    int32_t parent = -1;
    int32_t v[SceneTrackWriter::kPoseFields] = {};
    int32_t velocity[SceneTrackWriter::kPoseFields] = {};
    bool known = false;
    // The world pose, worked out when drawing.
    uint64_t stamp = 0;
    float m[6] = {1, 0, 0, 1, 0, 0};  // 2x3 affine: x' = m0 x + m2 y + m4, y' = m1 x + m3 y + m5
    float rotation = 0;
    Vec2 scale{1, 1};
  };
  struct Slot {
    bool known = false, visible = false;
    int32_t node = -1;
    uint32_t sprite = 0;
    Color color{};
    bool flipX = false, flipY = false;
    int order = 0;
  };
  const Node& World(int32_t index, int depth);
  std::vector<Node> nodes_;
  std::vector<Slot> slots_;
  uint64_t stamp_ = 0;
};

}  // namespace engine
