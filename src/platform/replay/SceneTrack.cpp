#include "platform/replay/SceneTrack.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/replay/ReplayView.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kScales[SceneTrackWriter::kPoseFields] = {128.0f, 128.0f, 8.0f, 1024.0f, 1024.0f};

// Node record bits: which pose fields differ from the prediction, then the parent and a fresh start.
constexpr uint32_t kParent = 1u << SceneTrackWriter::kPoseFields;
constexpr uint32_t kFresh = kParent << 1;
// Slot record bits.
enum SlotBit : uint32_t { kHide = 1, kShow = 2, kNode = 4, kSprite = 8, kColor = 16, kLook = 32 };

constexpr int32_t kUnknown = -2;  // a node's parent not looked up yet

uint64_t Key(ObjectHandle h) { return static_cast<uint64_t>(h.index) << 32 | h.generation; }

}  // namespace

// ---- writing ------------------------------------------------------------------------------------

void SceneTrackWriter::Resync() {
  std::unordered_map<uint64_t, Slot> old;
  old.reserve(sprites_.size() + drawn_.size() + skipped_.size());
  for (auto* list : {&sprites_, &drawn_, &particles_, &skipped_})
    for (const Slot& s : *list) old.emplace(Key(s.handle), s);
  sprites_.clear();
  drawn_.clear();
  particles_.clear();
  skipped_.clear();
  particleSlots_.clear();
  Renderer::ForEach([&](Renderer& r) {
    Slot s;
    auto it = old.find(Key(r.handle()));
    if (it != old.end()) {
      s = it->second;
      old.erase(it);
    } else {
      s.renderer = &r;
      s.handle = r.handle();
      s.id = nextId_++;
      const std::type_info& type = typeid(r);
      // Screen widgets and the replay's own picture are not the world.
      s.kind = type == typeid(SpriteRenderer)                        ? Kind::Sprite
               : type == typeid(ParticleSystem)                      ? Kind::Particles
               : type == typeid(Canvas) || type == typeid(ReplayView) ? Kind::Skipped
                                                                      : Kind::Drawn;
    }
    if (s.kind == Kind::Particles) particleSlots_.push_back({static_cast<const ParticleSystem*>(&r), s.id});
    (s.kind == Kind::Sprite       ? sprites_
     : s.kind == Kind::Drawn     ? drawn_
     : s.kind == Kind::Particles ? particles_
                                 : skipped_)
        .push_back(s);
  });
  // Renderers that went: the reader stops drawing them.
  for (auto& [key, s] : old)
    if (s.visible) Hide(s);
  registryVersion_ = Renderer::registryVersion();
}

void SceneTrackWriter::PutSlotId(uint32_t id) {
  slotBytes_.Signed(static_cast<int64_t>(id) - lastSlot_);
  lastSlot_ = id;
}

void SceneTrackWriter::Hide(Slot& s) {
  PutSlotId(s.id);
  slotBytes_.Unsigned(kHide);
  ++slotCount_;
  s.visible = false;
}

void SceneTrackWriter::Prepare(DrawFrame& f) {
  f.items.clear();
  f.groups.clear();
  if (registryVersion_ != Renderer::registryVersion()) Resync();
  // The steps the effects took this frame: their particles move by them alone.
  if (Engine* engine = Engine::CurrentOrNull())
    if (const auto* effects = engine->GetSystem<ParticleUpdateSystem>()) {
      f.particleStep = effects->scaledStep();
      f.particleUnscaledStep = effects->unscaledStep();
      f.particlesLive = effects->liveEffects() > 0;
    }
  for (const Slot& s : drawn_) {
    if (!s.renderer->enabled() || !s.renderer->gameObject().activeInHierarchy()) continue;
    scratch_.Clear();
    s.renderer->Draw(scratch_);
    uint32_t count = 0;
    for (const SpriteDraw& item : scratch_.sprites())
      if (item.space == DrawSpace::World) {
        f.items.push_back(item);
        ++count;
      }
    if (count > 0) f.groups.push_back({s.id, count});
  }
}

int32_t SceneTrackWriter::NodeFor(Transform* t) {
  const ObjectHandle h = t->gameObject().handle();
  if (h.index >= nodeOfObject_.size()) nodeOfObject_.resize(h.index + 1, -1);
  const int32_t known = nodeOfObject_[h.index];
  if (known >= 0 && nodes_[static_cast<size_t>(known)].handle == h) return known;
  const int32_t index = static_cast<int32_t>(nodes_.size());
  Node n;
  n.transform = t;
  n.handle = h;
  n.parent = kUnknown;
  nodes_.push_back(n);
  nodeOfObject_[h.index] = index;
  return index;
}

namespace {
// A varint straight into a small buffer (the node's record is put together before it is kept).
// Most numbers of a node record are small: one byte, without a loop.
inline uint8_t* PutUnsigned(uint8_t* p, uint64_t v) {
  if (v < 0x80) [[likely]] {
    *p = static_cast<uint8_t>(v);
    return p + 1;
  }
  while (v >= 0x80) {
    *p++ = static_cast<uint8_t>(v | 0x80);
    v >>= 7;
  }
  *p++ = static_cast<uint8_t>(v);
  return p;
}
inline uint8_t* PutSigned(uint8_t* p, int64_t v) {
  return PutUnsigned(p, (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}

// A node's pose fields side by side, in two halves of four lanes: quantised, predicted and
// compared a half at a time. Where the machine has no such lanes, a field at a time.
#if defined(__SSE2__)
// Quantise (ByteCoding.h) on four lanes: the float adder rounds within +-2^22 steps. The lanes
// within that (NaN is not) are set in `in`; a pose with one beyond takes the slow way, field by field.
__m128i QuantiseFour(__m128 raw, __m128 scale, __m128& in) {
  const __m128 q = _mm_mul_ps(raw, scale);
  const __m128 magnitude = _mm_and_ps(q, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
  in = _mm_cmplt_ps(magnitude, _mm_set1_ps(4194304.0f));
  return _mm_sub_epi32(_mm_castps_si128(_mm_add_ps(q, _mm_set1_ps(12582912.0f))), _mm_set1_epi32(0x4B400000));
}

// A bit for each of eight lanes that is not zero. Packed to 16 bits and then to 8 with
// saturation, a lane that is not zero stays so.
uint32_t NonZeroLanes(__m128i lo, __m128i hi) {
  const __m128i zero = _mm_cmpeq_epi16(_mm_packs_epi32(lo, hi), _mm_setzero_si128());
  return ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(zero, zero))) & 0xFFu;
}
#endif

}  // namespace

// Codes a node whose pose fields (raw) differ from those last looked at. Straight-line: this
// runs for every part of a flying dummy and every backdrop layer on every frame. Steps are
// taken modulo 2^32 here and in the reader: a saturated pose flung end to end cannot overflow.
[[gnu::always_inline]] inline void SceneTrackWriter::WriteNode(Node& n, int32_t index, const float (&raw)[kLanes]) {
  alignas(16) int32_t q[kLanes];
  alignas(16) int32_t residual[kLanes];
  uint32_t mask;
#if defined(__SSE2__)
  __m128i qLo, qHi;
  const __m128 rawLo = _mm_load_ps(raw), rawHi = _mm_load_ps(raw + 4);
  _mm_store_ps(n.raw, rawLo);
  _mm_store_ps(n.raw + 4, rawHi);
  __m128 inLo, inHi;
  qLo = QuantiseFour(rawLo, _mm_setr_ps(kScales[0], kScales[1], kScales[2], kScales[3]), inLo);
  qHi = QuantiseFour(rawHi, _mm_setr_ps(kScales[4], 0, 0, 0), inHi);
  if (_mm_movemask_ps(_mm_and_ps(inLo, inHi)) != 15) [[unlikely]] {
    for (int f = 0; f < kLanes; ++f) q[f] = f < kPoseFields ? Quantise(raw[f], kScales[f]) : 0;
    qLo = _mm_load_si128(reinterpret_cast<const __m128i*>(q));
    qHi = _mm_load_si128(reinterpret_cast<const __m128i*>(q + 4));
  }
  auto* v = reinterpret_cast<__m128i*>(n.v);
  auto* velocity = reinterpret_cast<__m128i*>(n.velocity);
  if (n.declared) {
    const __m128i lastLo = _mm_load_si128(v), lastHi = _mm_load_si128(v + 1);
    // Still in whole steps: nothing written, and nothing learnt (the reader keeps its motion).
    if (!n.moved &&
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi32(qLo, lastLo), _mm_cmpeq_epi32(qHi, lastHi))) == 0xFFFF)
      return;
    const __m128i stepLo = _mm_sub_epi32(qLo, lastLo), stepHi = _mm_sub_epi32(qHi, lastHi);
    const __m128i rLo = _mm_sub_epi32(stepLo, _mm_load_si128(velocity));
    const __m128i rHi = _mm_sub_epi32(stepHi, _mm_load_si128(velocity + 1));
    _mm_store_si128(velocity, stepLo);
    _mm_store_si128(velocity + 1, stepHi);
    _mm_store_si128(reinterpret_cast<__m128i*>(residual), rLo);
    _mm_store_si128(reinterpret_cast<__m128i*>(residual + 4), rHi);
    // Which fields have a residual: the lanes that are not zero (the last three always are).
    mask = (n.moved ? kParent : 0u) | (NonZeroLanes(rLo, rHi) & ((1u << kPoseFields) - 1));
  } else {
    // Written whole, from nothing moving.
    _mm_store_si128(velocity, _mm_setzero_si128());
    _mm_store_si128(velocity + 1, _mm_setzero_si128());
    _mm_store_si128(reinterpret_cast<__m128i*>(residual), qLo);
    _mm_store_si128(reinterpret_cast<__m128i*>(residual + 4), qHi);
    mask = kFresh | kParent | (NonZeroLanes(qLo, qHi) & ((1u << kPoseFields) - 1));
  }
  _mm_store_si128(v, qLo);
  _mm_store_si128(v + 1, qHi);
#else
  std::memcpy(n.raw, raw, sizeof raw);
  for (int f = 0; f < kLanes; ++f) q[f] = f < kPoseFields ? Quantise(raw[f], kScales[f]) : 0;
  if (n.declared) {
    if (!n.moved && std::memcmp(q, n.v, sizeof q) == 0) return;
    for (int f = 0; f < kLanes; ++f) {
      const int32_t step = Sub32(q[f], n.v[f]);
      residual[f] = Sub32(step, n.velocity[f]);
      n.velocity[f] = step;
    }
    mask = n.moved ? kParent : 0u;
  } else {
    std::memcpy(residual, q, sizeof q);
    std::fill(std::begin(n.velocity), std::end(n.velocity), 0);
    mask = kFresh | kParent;
  }
  std::memcpy(n.v, q, sizeof q);
  for (int f = 0; f < kPoseFields; ++f) mask |= residual[f] != 0 ? 1u << f : 0u;
#endif
  if (nodeBuf_.size() < nodeUsed_ + kMaxNodeRecord) [[unlikely]]
    nodeBuf_.resize(2 * nodeBuf_.size() + kMaxNodeRecord);
  uint8_t* const start = nodeBuf_.data() + nodeUsed_;
  // Numbers as steps from the one before in this frame: most often the next one.
  uint8_t* p = PutSigned(start, static_cast<int64_t>(index) - lastNode_);
  lastNode_ = index;
  p = PutUnsigned(p, mask);
  if (mask & kParent) p = PutUnsigned(p, static_cast<uint64_t>(n.parent + 1));
#pragma GCC unroll 5
  for (int f = 0; f < kPoseFields; ++f)
    if (mask & (1u << f)) p = PutSigned(p, residual[f]);
  nodeUsed_ += static_cast<size_t>(p - start);
  n.declared = true;
  n.moved = false;
  ++nodeCount_;
}

// Looks at a node and the ones above it (each once a frame) and writes those that changed. A
// node whose subtree version stands still has the same local pose and parent: it is passed by.
void SceneTrackWriter::CheckNode(int32_t index) {
  while (index >= 0) {
    Node* n = &nodes_[static_cast<size_t>(index)];
    if (n->checked == frame_) return;
    n->checked = frame_;
    const Transform* t = n->transform;
    const uint64_t subtree = t->subtreeVersion();
    if (n->declared && subtree == n->subtree) {
      index = n->parent;
      continue;
    }
    n->subtree = subtree;
    const GameObject* above = t->gameObject().parent();  // Transform::parent(), without a call
    const Transform* parent = above ? &above->transform() : nullptr;
    if (parent != n->parentTransform || n->parent == kUnknown) [[unlikely]] {
      const int32_t p = parent ? NodeFor(const_cast<Transform*>(parent)) : -1;  // may grow nodes_
      n = &nodes_[static_cast<size_t>(index)];
      n->parent = p;
      n->parentTransform = parent;
      n->moved = true;
    }
    const Vec3 position = t->localPosition(), scale = t->localScale();
    alignas(16) const float raw[kLanes] = {position.x, position.y, t->localRotation(), scale.x, scale.y, 0, 0, 0};
    if (!n->declared || n->moved || std::memcmp(raw, n->raw, kPoseFields * sizeof(float)) != 0)
      WriteNode(*n, index, raw);
    index = n->parent;
  }
}

void SceneTrackWriter::WriteSlot(Slot& s, SpriteTableWriter& sprites) {
  const auto& r = static_cast<const SpriteRenderer&>(*s.renderer);
  const Sprite* sprite = r.sprite().get();
  const Color color = r.color();
  uint32_t mask = kShow | kNode | kSprite | kColor | kLook;
  if (s.declared) {
    mask = s.visible ? 0u : static_cast<uint32_t>(kShow);
    if (sprite != s.sprite) mask |= kSprite;
    if (std::memcmp(&color, &s.color, sizeof(Color)) != 0) mask |= kColor;
    if (r.flipX() != s.flipX || r.flipY() != s.flipY || r.sortingOrder() != s.order) mask |= kLook;
  }
  PutSlotId(s.id);
  slotBytes_.Unsigned(mask);
  if (mask & kNode) slotBytes_.Unsigned(static_cast<uint64_t>(s.node));
  if (mask & kSprite) s.spriteNumber = sprites.Put(slotBytes_, sprite);
  if (mask & kColor) slotBytes_.Unsigned(PackColor(color));
  if (mask & kLook) {
    slotBytes_.Unsigned((r.flipX() ? 1u : 0u) | (r.flipY() ? 2u : 0u));
    slotBytes_.Signed(r.sortingOrder());
  }
  s.sprite = sprite;
  s.color = color;
  s.flipX = r.flipX(), s.flipY = r.flipY();
  s.order = r.sortingOrder();
  s.look = r.lookVersion();
  s.declared = s.visible = true;
  ++slotCount_;
}

void SceneTrackWriter::Write(ByteWriter& out, bool key, SpriteTableWriter& sprites) {
  ++frame_;
  if (key) {
    // The reader starts afresh here: everything shown is written whole.
    for (Node& n : nodes_) n.declared = false;
    for (Slot& s : sprites_) s.declared = s.visible = false;
    slotBytes_.Clear();
    slotCount_ = 0;
    lastSlot_ = 0;
  }
  // Nothing made, destroyed, shown, hidden or restyled, and the touched list is all ours: only
  // the touched nodes are looked at, and only those above a renderer shown.
  const bool quiet = !key && shownFrame_ != 0 && touchedEpoch_ == Transform::touchedEpoch() &&
                     registrySeen_ == Renderer::registryVersion() && lookChanges_ == Renderer::lookChanges() &&
                     structureChanges_ == Transform::structureChanges();
  if (quiet)
    WriteTouched();
  else
    WriteAll(sprites);
  registrySeen_ = Renderer::registryVersion();
  lookChanges_ = Renderer::lookChanges();
  structureChanges_ = Transform::structureChanges();
  Transform::ClearTouched();
  touchedEpoch_ = Transform::touchedEpoch();
  out.Unsigned(nodeCount_);
  out.Raw(nodeBuf_.data(), nodeUsed_);
  out.Unsigned(slotCount_);
  out.Append(slotBytes_);
  nodeUsed_ = 0;
  slotBytes_.Clear();
  nodeCount_ = slotCount_ = 0;
  lastNode_ = lastSlot_ = 0;
}

// The nodes touched since the last frame, in the order the walk over every renderer would meet
// them (their rank from the last such walk), so the records are the same as that walk's. The
// tree stands still in such a frame: a node's parent is the one it had, and the nodes above it
// that changed are on the list themselves.
void SceneTrackWriter::WriteTouched() {
  // A bit a rank: read back in rank order, without sorting. What the loop reads of this writer
  // is held in locals (the bits it sets could otherwise be anything it reads).
  const int32_t* const nodeOf = nodeOfObject_.data();
  const size_t objects = nodeOfObject_.size();
  const Node* const nodes = nodes_.data();
  const uint64_t shownFrame = shownFrame_;
  uint64_t* const ranks = touchedRanks_.data();
  for (const Transform* t : Transform::touched()) {
    if (!t) continue;
    const ObjectHandle h = t->gameObject().handle();
    if (h.index >= objects || nodeOf[h.index] < 0) continue;
    const Node& n = nodes[nodeOf[h.index]];
    if (n.handle == h && n.shown == shownFrame) ranks[n.rank >> 6] |= uint64_t{1} << (n.rank & 63);
  }
  for (size_t word = 0; word < touchedRanks_.size(); ++word) {
    for (uint64_t bits = touchedRanks_[word]; bits; bits &= bits - 1) {
      const int32_t index = byRank_[word * 64 + static_cast<size_t>(std::countr_zero(bits))];
      Node& n = nodes_[static_cast<size_t>(index)];
      n.checked = frame_;
      const Transform* t = n.transform;
      n.subtree = t->subtreeVersion();
      const Vec3 position = t->localPosition(), scale = t->localScale();
      alignas(16) const float raw[kLanes] = {position.x, position.y, t->localRotation(), scale.x, scale.y, 0, 0, 0};
      WriteNode(n, index, raw);  // a pose set again as it was writes nothing there
    }
    touchedRanks_[word] = 0;
  }
}

// Every renderer: shown or hidden, restyled, moved (its world version); the nodes above the
// ones shown are ranked in the order met.
void SceneTrackWriter::WriteAll(SpriteTableWriter& sprites) {
  // No renderer's look changed since the last frame: none is compared.
  const bool looksChanged = Renderer::lookChanges() != lookChanges_;
  byRank_.clear();
  for (Slot& s : sprites_) {
    const auto& r = static_cast<const SpriteRenderer&>(*s.renderer);
    const GameObject& g = r.gameObject();
    const Sprite* sprite = r.sprite().get();
    if (!sprite || !r.enabled() || !g.activeInHierarchy()) {
      if (s.visible) Hide(s);
      continue;
    }
    const uint64_t version = g.transform().worldVersion();
    if (version != s.version || !s.visible) {
      if (s.node < 0) s.node = NodeFor(const_cast<Transform*>(&g.transform()));
      // Most often only something above moved (the camera over a backdrop tile): passed by here.
      Node& n = nodes_[static_cast<size_t>(s.node)];
      if (n.checked != frame_ && n.declared && g.transform().subtreeVersion() == n.subtree) {
        n.checked = frame_;
        if (n.parent >= 0 && nodes_[static_cast<size_t>(n.parent)].checked != frame_) CheckNode(n.parent);
      } else {
        CheckNode(s.node);
      }
      s.version = version;
    }
    if (!s.visible) {
      WriteSlot(s, sprites);
    } else if (looksChanged && r.lookVersion() != s.look) {
      // Set again to what it was, or changed and changed back: no record.
      s.look = r.lookVersion();
      const Color color = r.color();
      // Bit for bit: cheaper than comparing floats, and a colour that only seems to change costs a record.
      if (sprite != s.sprite || std::memcmp(&color, &s.color, sizeof(Color)) != 0 || r.sortingOrder() != s.order ||
          r.flipX() != s.flipX || r.flipY() != s.flipY)
        WriteSlot(s, sprites);
    }
    for (int32_t i = s.node; i >= 0;) {
      Node& n = nodes_[static_cast<size_t>(i)];
      if (n.shown == frame_) break;
      n.shown = frame_;
      n.rank = static_cast<uint32_t>(byRank_.size());
      byRank_.push_back(i);
      i = n.parent;
    }
  }
  touchedRanks_.assign((byRank_.size() + 63) / 64, 0);
  shownFrame_ = frame_;
}

// ---- reading ------------------------------------------------------------------------------------

void SceneTrackReader::Clear() {
  nodes_.clear();
  slots_.clear();
}

bool SceneTrackReader::Read(ByteReader& in, SpriteTableReader& sprites, size_t& knownSprites, bool collectSprites) {
  // No stream names more nodes or slots than it has bytes, nor a game more than a million: a
  // damaged number cannot ask for more.
  const uint64_t limit = std::min<uint64_t>(in.remaining(), 1u << 20);
  const uint64_t nodeCount = in.Unsigned();
  if (nodeCount > limit) return false;
  int64_t lastNode = 0, lastSlot = 0;
  for (uint64_t i = 0; i < nodeCount; ++i) {
    const int64_t step = in.Signed();
    const uint64_t id = static_cast<uint64_t>(Add64(lastNode, step));
    lastNode = static_cast<int64_t>(id);
    const uint32_t mask = static_cast<uint32_t>(in.Unsigned());
    if (in.failed() || id > limit || mask >= (kFresh << 1)) return false;
    if (nodes_.size() <= id) nodes_.resize(static_cast<size_t>(id) + 1);
    Node& n = nodes_[static_cast<size_t>(id)];
    const bool fresh = mask & kFresh;
    if (!fresh && !n.known) return false;
    if (fresh) {
      std::fill(std::begin(n.v), std::end(n.v), 0);
      std::fill(std::begin(n.velocity), std::end(n.velocity), 0);
    }
    if (mask & kParent) {
      const uint64_t parent = in.Unsigned();
      if (parent > limit || parent == id + 1) return false;
      n.parent = static_cast<int32_t>(parent) - 1;
    }
    for (int f = 0; f < SceneTrackWriter::kPoseFields; ++f) {
      const int32_t residual = (mask & (1u << f)) ? static_cast<int32_t>(in.Signed()) : 0;
      const int32_t value = Add32(Add32(n.v[f], n.velocity[f]), residual);
      n.velocity[f] = fresh ? 0 : Sub32(value, n.v[f]);
      n.v[f] = value;
    }
    n.known = true;
  }
  const uint64_t slotCount = in.Unsigned();
  if (in.failed() || slotCount > limit) return false;
  for (uint64_t i = 0; i < slotCount; ++i) {
    const int64_t step = in.Signed();
    const uint64_t id = static_cast<uint64_t>(Add64(lastSlot, step));
    lastSlot = static_cast<int64_t>(id);
    const uint32_t mask = static_cast<uint32_t>(in.Unsigned());
    if (in.failed() || id > limit) return false;
    if (slots_.size() <= id) slots_.resize(static_cast<size_t>(id) + 1);
    Slot& s = slots_[static_cast<size_t>(id)];
    if (mask & kHide) {
      s.visible = false;
      continue;
    }
    if (!s.known && !(mask & kNode)) return false;
    if (mask & kShow) s.visible = true;
    if (mask & kNode) {
      const uint64_t node = in.Unsigned();
      if (node >= nodes_.size() || !nodes_[static_cast<size_t>(node)].known) return false;
      s.node = static_cast<int32_t>(node);
    }
    if (mask & kSprite) {
      uint64_t number;
      if (!sprites.Read(in, knownSprites, collectSprites, number)) return false;
      s.sprite = static_cast<uint32_t>(number);
    }
    if (mask & kColor) s.color = UnpackColor(static_cast<uint32_t>(in.Unsigned()));
    if (mask & kLook) {
      const uint64_t flips = in.Unsigned();
      s.flipX = flips & 1, s.flipY = flips & 2;
      s.order = static_cast<int>(in.Signed());
    }
    s.known = true;
  }
  return !in.failed();
}

// The world pose of a node as the engine works it out: the parent's, then the local position
// turned and scaled by it; rotations add up, scales multiply.
const SceneTrackReader::Node& SceneTrackReader::World(int32_t index, int depth) {
  Node& n = nodes_[static_cast<size_t>(index)];
  if (n.stamp == stamp_) return n;
  n.stamp = stamp_;
  const float x = static_cast<float>(n.v[0]) / kScales[0], y = static_cast<float>(n.v[1]) / kScales[1];
  const float rotation = static_cast<float>(n.v[2]) / kScales[2];
  const Vec2 scale{static_cast<float>(n.v[3]) / kScales[3], static_cast<float>(n.v[4]) / kScales[4]};
  const float r = rotation * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  const float local[6] = {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, x, y};
  const bool hasParent = n.parent >= 0 && static_cast<size_t>(n.parent) < nodes_.size() &&
                         nodes_[static_cast<size_t>(n.parent)].known && depth < 64;
  if (!hasParent) {
    std::memcpy(n.m, local, sizeof local);
    n.rotation = rotation;
    n.scale = scale;
    return n;
  }
  const Node& p = World(n.parent, depth + 1);
  const float* P = p.m;
  n.m[0] = P[0] * local[0] + P[2] * local[1];
  n.m[1] = P[1] * local[0] + P[3] * local[1];
  n.m[2] = P[0] * local[2] + P[2] * local[3];
  n.m[3] = P[1] * local[2] + P[3] * local[3];
  n.m[4] = P[0] * local[4] + P[2] * local[5] + P[4];
  n.m[5] = P[1] * local[4] + P[3] * local[5] + P[5];
  n.rotation = p.rotation + rotation;
  n.scale = {p.scale.x * scale.x, p.scale.y * scale.y};
  return n;
}

void SceneTrackReader::Draw(const SpriteTableReader& sprites, std::vector<std::pair<uint32_t, SpriteDraw>>& out) {
  ++stamp_;
  for (size_t id = 0; id < slots_.size(); ++id) {
    const Slot& s = slots_[id];
    if (!s.known || !s.visible || s.node < 0) continue;
    const Node& w = World(s.node, 0);
    const SpriteShape shape = sprites.shape(s.sprite);
    out.push_back({static_cast<uint32_t>(id),
                   SpriteDraw{.sprite = sprites.sprite(s.sprite),
                              .position = {w.m[4], w.m[5]},
                              .size = {shape.size.x * std::fabs(w.scale.x), shape.size.y * std::fabs(w.scale.y)},
                              .pivot = shape.pivot,
                              .rotation = w.rotation,
                              .color = s.color,
                              .flipX = s.flipX != (w.scale.x < 0),
                              .flipY = s.flipY != (w.scale.y < 0),
                              .sortingOrder = s.order}});
  }
}

}  // namespace engine
