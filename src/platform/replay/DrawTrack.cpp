#include "platform/replay/DrawTrack.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
using detail::QuantItem;

constexpr float kUnit = 128.0f;   // positions and sizes: 8 mm, a third of a pixel at play zoom
constexpr float kAngle = 8.0f;    // degrees
constexpr float kFine = 1024.0f;  // pivots, texture coordinates, fill amounts
constexpr float kStepUnit = 1e6f;  // clock steps in microseconds
constexpr float kCoarseUnit = 32.0f;
constexpr float kCoarseAngle = 1.0f;
constexpr int kCoarseFlag = 32;

int32_t Q(float v, float scale) { return Quantise(v, scale); }
int32_t Channel(float c) { return static_cast<int32_t>(ColorChannel(c)); }
enum FrameFlag : uint32_t {
  kKeyframe = 1, kSteps = 2, kCamera = 4, kScore = 8, kMarks = 16, kBackground = 32, kScale = 64, kSounds = 128,
  kScene = 256, kItemGroups = 512, kParticles = 1024
};
// Field groups, one bit each in an item's change mask.
struct Group {
  int first, count;
};
constexpr Group kGroups[] = {{0, 2}, {2, 2}, {4, 1}, {5, 2}, {7, 4}, {11, 4}, {15, 1}, {16, 1}};
constexpr int kGroupCount = 8;
constexpr uint32_t kAllGroups = (1u << kGroupCount) - 1;
// A moving item that stands still for one frame (a frame without a physics step) keeps its
// motion for the next one instead of losing it.
constexpr uint32_t kHeld = 1u << kGroupCount;
constexpr int kFlagsField = 16;  // not predicted: sent as it is

void Quantise(const SpriteDraw& d, bool coarse, QuantItem& q) {
  int32_t* v = q.v;
  const float unit = coarse ? kCoarseUnit : kUnit;
  v[0] = Q(d.position.x, unit), v[1] = Q(d.position.y, unit);
  v[2] = Q(d.size.x, unit), v[3] = Q(d.size.y, unit);
  v[4] = Q(d.rotation, coarse ? kCoarseAngle : kAngle);
  v[5] = Q(d.pivot.x, kFine), v[6] = Q(d.pivot.y, kFine);
  const int shade = coarse ? 17 : 1;
  v[7] = Channel(d.color.r) / shade, v[8] = Channel(d.color.g) / shade, v[9] = Channel(d.color.b) / shade;
  v[10] = Channel(d.color.a) / shade;
  v[11] = Q(d.uvMin.x, kFine), v[12] = Q(d.uvMin.y, kFine), v[13] = Q(d.uvMax.x, kFine), v[14] = Q(d.uvMax.y, kFine);
  v[15] = Q(d.fillAmount, kFine);
  v[16] = (d.flipX ? 1 : 0) | (d.flipY ? 2 : 0) | (static_cast<int32_t>(d.fill) << 2) | (coarse ? kCoarseFlag : 0);
}

// Steady motion carries on; a coarse item's size and shade change in rare single steps,
// which a carried-on step would only mispredict.
bool Carries(const QuantItem& p, int f) { return f < 2 || (f != kFlagsField && !(p.v[kFlagsField] & kCoarseFlag)); }
bool SameDraw(const SpriteDraw& a, const SpriteDraw& b) {
  return a.sprite == b.sprite && a.position == b.position && a.size == b.size && a.pivot == b.pivot &&
         a.rotation == b.rotation && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a && a.flipX == b.flipX && a.flipY == b.flipY && a.sortingOrder == b.sortingOrder &&
         a.uvMin == b.uvMin && a.uvMax == b.uvMax && a.fill == b.fill && a.fillAmount == b.fillAmount;
}

int32_t Predicted(const QuantItem& p, int f) { return Carries(p, f) ? Add32(p.v[f], p.velocity[f]) : p.v[f]; }

// Writes q against its prediction from p: the same item a frame earlier (moving on as it
// moved), or for a new item the last one of its sprite (standing still), or nothing.
// The group of each field (see kGroups).
constexpr uint8_t kFieldGroup[QuantItem::kFields] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 7};

void PutItem(ByteWriter& out, QuantItem& q, const QuantItem* p, bool sameItem, int64_t skip = 0) {
  // One pass over the fields against p as it stands (no copy of it): the residuals, the groups
  // they touch, whether the item stands exactly where p stood and whether p was moving.
  int32_t residual[QuantItem::kFields];
  uint32_t mask = 0;
  bool equal = p != nullptr;
  if (!p) {
    std::copy(std::begin(q.v), std::end(q.v), std::begin(residual));
    mask = kAllGroups;
  } else {
    const bool coarse = p->v[kFlagsField] & kCoarseFlag;
    // The fields whose motion carries on (see Carries), as bits.
    const uint32_t carries = !sameItem ? 0u : coarse ? 3u : ((1u << QuantItem::kFields) - 1) & ~(1u << kFlagsField);
    for (int f = 0; f < QuantItem::kFields; ++f) {
      const int32_t base = p->v[f];
      residual[f] = Sub32(Sub32(q.v[f], base), (carries >> f) & 1u ? p->velocity[f] : 0);
      mask |= residual[f] != 0 ? 1u << kFieldGroup[f] : 0u;
      equal = equal && q.v[f] == base;
    }
  }
  const bool moving =
      sameItem && equal && std::any_of(std::begin(p->velocity), std::end(p->velocity), [](int32_t v) { return v != 0; });
  if (sameItem && !p->held && equal && moving) {
    const uint64_t z = (static_cast<uint64_t>(skip) << 1) ^ static_cast<uint64_t>(skip >> 63);
    out.Unsigned((z << 1) + 1);
    out.Unsigned(kHeld);
    std::copy(std::begin(p->velocity), std::end(p->velocity), std::begin(q.velocity));
    q.held = true;
    return;
  }
  q.held = false;
  if (sameItem) {
    // Which item a frame ago, and whether it stands exactly where predicted, in one number.
    const uint64_t z = (static_cast<uint64_t>(skip) << 1) ^ static_cast<uint64_t>(skip >> 63);
    out.Unsigned(((z << 1) | (mask == 0 ? 1u : 0u)) + 1);
    if (mask != 0) out.Unsigned(mask);
  } else if (p) {
    out.Unsigned(mask);
  }
  if (mask != 0)
    for (int f = 0; f < QuantItem::kFields; ++f)
      if (mask & (1u << kFieldGroup[f])) out.Signed(residual[f]);
  if (sameItem) {
    for (int f = 0; f < QuantItem::kFields; ++f) q.velocity[f] = Sub32(q.v[f], p->v[f]);
    q.velocity[kFlagsField] = 0;
  } else {
    std::fill(std::begin(q.velocity), std::end(q.velocity), 0);
  }
}

void GetItem(ByteReader& in, QuantItem& q, const QuantItem* p, bool sameItem, bool still = false) {
  QuantItem base{};
  if (p) base = *p;
  if (!sameItem) std::fill(std::begin(base.velocity), std::end(base.velocity), 0);
  const uint32_t mask = still ? 0u : p ? static_cast<uint32_t>(in.Unsigned()) : kAllGroups;
  q.held = false;
  if (mask == kHeld && sameItem) {
    q = base;
    std::copy(std::begin(p->velocity), std::end(p->velocity), std::begin(q.velocity));
    q.held = true;
    return;
  }
  for (int g = 0; g < kGroupCount; ++g)
    for (int f = kGroups[g].first; f < kGroups[g].first + kGroups[g].count; ++f) {
      const int32_t r = (mask & (1u << g)) ? static_cast<int32_t>(in.Signed()) : 0;
      q.v[f] = Add32(Predicted(base, f), r);
    }
  for (int f = 0; f < QuantItem::kFields; ++f) q.velocity[f] = sameItem && f != kFlagsField ? Sub32(q.v[f], base.v[f]) : 0;
}

}  // namespace

void DrawTrackWriter::Frame(const DrawFrame& f, SceneTrackWriter* scene) {
  const bool key = frames_ % kKeyframeEvery == 0;
  if (key) {
    // A sprite first drawn a frame ago has no list yet: the lists were sized for the frame before.
    for (const QuantItem& p : previous_)
      if (static_cast<size_t>(p.sprite) < previousBySprite_.size()) previousBySprite_[static_cast<size_t>(p.sprite)].clear();
    previous_.clear();
    previousDraws_.clear();
    lastOfSprite_.clear();
    last_ = DrawFrame{};
    particles_.Restart();
  }
  const int32_t ex = Q(f.eye.x, kUnit), ey = Q(f.eye.y, kUnit), ppu = Q(f.pixelsPerUnit, 64.0f);
  const int32_t lx = Q(last_.eye.x, kUnit), ly = Q(last_.eye.y, kUnit), lppu = Q(last_.pixelsPerUnit, 64.0f);
  const int32_t du = Q(f.unscaledDelta, kStepUnit), ds = Q(f.scaledDelta, kStepUnit);
  uint32_t flags = key ? static_cast<uint32_t>(kKeyframe) : 0u;
  if (key || du != Q(last_.unscaledDelta, kStepUnit) || ds != Q(last_.scaledDelta, kStepUnit)) flags |= kSteps;
  if (key || ex != lx || ey != ly || ppu != lppu) flags |= kCamera;
  if (key || f.score != last_.score) flags |= kScore;
  if (!f.marks.empty()) flags |= kMarks;
  if (!f.sounds.empty()) flags |= kSounds;
  // Bit for bit the same colour packs the same: most frames need not pack it.
  if (key || (std::memcmp(&f.background, &last_.background, sizeof(Color)) != 0 &&
              PackColor(f.background) != PackColor(last_.background)))
    flags |= kBackground;
  if (key || f.timeScale != last_.timeScale) flags |= kScale;
  if (scene) flags |= kScene;
  // A frame without a live particle, here or still shown by the reader, writes nothing for them.
  if (scene && (f.particlesLive || particles_.live())) flags |= kParticles;
  if (!f.groups.empty()) flags |= kItemGroups;
  out_.Unsigned(flags);
  if (flags & kSteps) out_.Unsigned(static_cast<uint32_t>(du)), out_.Unsigned(static_cast<uint32_t>(ds));
  if (flags & kScale) out_.Unsigned(FloatBits(f.timeScale));
  if (flags & kCamera) {
    out_.Signed(key ? ex : static_cast<int64_t>(ex) - lx);
    out_.Signed(key ? ey : static_cast<int64_t>(ey) - ly);
    out_.Signed(key ? ppu : static_cast<int64_t>(ppu) - lppu);
  }
  if (flags & kBackground) out_.Unsigned(PackColor(f.background));
  if (flags & kScore) out_.Signed(key ? f.score : Sub64(f.score, last_.score));
  if (flags & kMarks) {
    out_.Unsigned(f.marks.size());
    for (int m : f.marks) out_.Unsigned(static_cast<uint32_t>(m));
  }
  if (flags & kSounds) {
    out_.Unsigned(f.sounds.size());
    for (const DrawFrame::Sound& s : f.sounds) {
      out_.Text(s.clip);
      out_.Unsigned(static_cast<uint32_t>(std::max(0, s.channel)));
      out_.Unsigned(static_cast<uint32_t>(Q(std::fmin(std::fmax(s.volume, 0.0f), 4.0f), 255.0f)));
    }
  }

  if (scene) {
    scene->Write(out_, key, sprites_);
    if (flags & kParticles)
      particles_.Write(out_, sprites_, scene->particleSystems(), f.particleStep, f.particleUnscaledStep);
  }
  if (flags & kItemGroups) {
    out_.Unsigned(f.groups.size());
    for (const DrawFrame::Group& g : f.groups) out_.Unsigned(g.slot), out_.Unsigned(g.count);
  }

  std::vector<QuantItem>& now = scratch_;
  now.resize(f.items.size());
  // Where each sprite's items stood a frame ago, in order (to find an item again after a shift).
  // Only the sprites drawn then are touched (a game names hundreds).
  for (const QuantItem& p : previous_)
    if (static_cast<size_t>(p.sprite) < previousBySprite_.size()) previousBySprite_[static_cast<size_t>(p.sprite)].clear();
  for (size_t j = 0; j < previous_.size(); ++j) {
    const size_t s = static_cast<size_t>(previous_[j].sprite);
    if (previousBySprite_.size() <= s) previousBySprite_.resize(s + 1);
    previousBySprite_[s].push_back(static_cast<uint32_t>(j));
  }
  out_.Unsigned(f.items.size());
  int64_t expected = 0;
  for (size_t i = 0; i < f.items.size(); ++i) {
    const SpriteDraw& d = f.items[i];
    QuantItem& q = now[i];
    // The common case, cheaply: drawn exactly as a frame ago, standing still.
    if (expected < static_cast<int64_t>(previous_.size()) && SameDraw(d, previousDraws_[static_cast<size_t>(expected)]) &&
        previous_[static_cast<size_t>(expected)].still && (i < f.coarse.size() && f.coarse[i]) == previous_[static_cast<size_t>(expected)].coarse) {
      q = previous_[static_cast<size_t>(expected)];
      out_.Unsigned(2);  // the next item, where it was
      ++expected;
      const uint32_t s = static_cast<uint32_t>(q.sprite);
      if (occurrences_.size() <= s) occurrences_.resize(s + 1, 0u);
      ++occurrences_[s];
      if (lastOfSprite_.size() <= s) lastOfSprite_.resize(s + 1);
      lastOfSprite_[s] = q;
      continue;
    }
    q = QuantItem{};
    // Most items stand where they stood: the sprite's index comes from there without a look-up.
    const bool inStep = expected < static_cast<int64_t>(previous_.size()) && previous_[expected].source == d.sprite;
    int32_t sprite = inStep ? previous_[expected].sprite : sprites_.Index(d.sprite);
    const bool newSprite = sprite < 0;
    if (newSprite) sprite = -sprite;
    q.sprite = sprite;
    q.source = d.sprite;
    q.order = d.sortingOrder;
    q.coarse = i < f.coarse.size() && f.coarse[i];
    Quantise(d, q.coarse, q);
    if (occurrences_.size() <= static_cast<size_t>(sprite)) occurrences_.resize(static_cast<size_t>(sprite) + 1, 0u);
    const uint32_t occurrence = occurrences_[static_cast<size_t>(sprite)]++;
    // The same item a frame ago: the next one in order, or of the neighbours of the same
    // sprite (a puff that died shifts the ones after it), the one whose predicted pose comes
    // closest; the reader is told which.
    const QuantItem* match = nullptr;
    int64_t j = -1, best = 0;
    auto consider = [&](int64_t candidate) {
      if (candidate < 0 || candidate >= static_cast<int64_t>(previous_.size())) return;
      const QuantItem& p = previous_[static_cast<size_t>(candidate)];
      if (p.sprite != sprite || p.order != q.order) return;
      int64_t cost = 0;
      for (int field = 0; field < 5; ++field) cost += std::abs(static_cast<int64_t>(q.v[field]) - Predicted(p, field));
      if (!match || cost < best) match = &p, j = candidate, best = cost;
    };
    consider(expected);
    // Within a step or two of where it was heading, it is the same item: no need to look further.
    if (!match || best > 2) {
      const std::vector<uint32_t>* same =
          static_cast<size_t>(sprite) < previousBySprite_.size() ? &previousBySprite_[static_cast<size_t>(sprite)] : nullptr;
      for (int dd : {0, -1, 1, -2, 2, -3, 3}) {
        const int64_t k = static_cast<int64_t>(occurrence) + dd;
        if (same && k >= 0 && k < static_cast<int64_t>(same->size())) consider((*same)[static_cast<size_t>(k)]);
        if (match && best == 0) break;
      }
    }
    if (match) {
      PutItem(out_, q, match, true, j - expected);
      expected = j + 1;
    } else {
      out_.Unsigned(0);
      out_.Unsigned(static_cast<uint32_t>(sprite));
      if (newSprite) SpriteTableWriter::PutNew(out_, d.sprite);
      out_.Signed(q.order);
      const bool known = static_cast<size_t>(sprite) < lastOfSprite_.size() && lastOfSprite_[static_cast<size_t>(sprite)].sprite != 0;
      PutItem(out_, q, known ? &lastOfSprite_[static_cast<size_t>(sprite)] : nullptr, false);
    }
    if (lastOfSprite_.size() <= static_cast<size_t>(sprite)) lastOfSprite_.resize(static_cast<size_t>(sprite) + 1);
    lastOfSprite_[static_cast<size_t>(sprite)] = q;
  }
  for (QuantItem& q : now) {
    q.still = !q.held && std::all_of(std::begin(q.velocity), std::end(q.velocity), [](int32_t v) { return v == 0; });
    occurrences_[static_cast<size_t>(q.sprite)] = 0;  // counted afresh next frame
  }
  std::swap(previous_, scratch_);
  previousDraws_ = f.items;
  last_.unscaledDelta = f.unscaledDelta;
  last_.scaledDelta = f.scaledDelta;
  last_.timeScale = f.timeScale;
  last_.eye = f.eye;
  last_.pixelsPerUnit = f.pixelsPerUnit;
  last_.background = f.background;
  last_.score = f.score;
  ++frames_;
}

bool DrawTrackReader::Open(const std::vector<uint8_t>& bytes) {
  bytes_ = bytes;
  offsets_.clear();
  keysBefore_.clear();
  sprites_.Clear();
  scene_.Clear();
  items_.clear();
  decoded_ = -1;
  ByteReader in(bytes_);
  size_t known = 0;
  while (!in.atEnd()) {
    const size_t at = in.offset(bytes_.data());
    // A jump decodes from the last whole frame before it: without one there, a frame reached by
    // scrubbing would differ from the same frame played.
    if (offsets_.size() % DrawTrackWriter::kKeyframeEvery == 0) {
      ByteReader flags(bytes_.data() + at, bytes_.size() - at);
      if (!(flags.Unsigned() & kKeyframe)) {
        offsets_.clear();
        return false;
      }
    }
    offsets_.push_back(at);
    keysBefore_.push_back(known);
    if (!DecodeNext(in, known, true)) {
      offsets_.clear();
      return false;
    }
  }
  sprites_.Resolve();
  decoded_ = -1;
  return true;
}

bool DrawTrackReader::DecodeNext(ByteReader& in, size_t& known, bool collectKeys) {
  DrawFrame& f = current_;
  const uint32_t flags = static_cast<uint32_t>(in.Unsigned());
  const bool key = flags & kKeyframe;
  if (key) {
    items_.clear();
    lastOfSprite_.clear();
    scene_.Clear();
    particles_.Clear();
    f = DrawFrame{};
    std::fill(std::begin(eye_), std::end(eye_), 0);  // as a jump here finds it
  }
  f.marks.clear();
  f.sounds.clear();
  if (flags & kSteps) {
    f.unscaledDelta = static_cast<float>(in.Unsigned()) / kStepUnit;
    f.scaledDelta = static_cast<float>(in.Unsigned()) / kStepUnit;
  }
  if (flags & kScale) f.timeScale = FloatFromBits(in.Unsigned());
  if (flags & kCamera) {
    // Whole steps are summed, then scaled, so the decoded camera equals the encoder's.
    const int64_t ex = in.Signed(), ey = in.Signed(), ppu = in.Signed();
    eye_[0] = key ? ex : Add64(eye_[0], ex);
    eye_[1] = key ? ey : Add64(eye_[1], ey);
    eye_[2] = key ? ppu : Add64(eye_[2], ppu);
    f.eye = {static_cast<float>(eye_[0]) / kUnit, static_cast<float>(eye_[1]) / kUnit};
    f.pixelsPerUnit = static_cast<float>(eye_[2]) / 64.0f;
  }
  if (flags & kBackground) f.background = UnpackColor(static_cast<uint32_t>(in.Unsigned()));
  if (flags & kScore) f.score = key ? in.Signed() : Add64(f.score, in.Signed());
  if (flags & kMarks) {
    const uint64_t n = in.Unsigned();
    if (n > 1024) return false;
    for (uint64_t i = 0; i < n; ++i) f.marks.push_back(static_cast<int>(in.Unsigned()));
  }
  if (flags & kSounds) {
    const uint64_t n = in.Unsigned();
    if (n > 1024) return false;
    for (uint64_t i = 0; i < n; ++i) {
      DrawFrame::Sound s;
      s.clip = in.Text();
      s.channel = static_cast<int>(in.Unsigned());
      s.volume = static_cast<float>(in.Unsigned()) / 255.0f;
      f.sounds.push_back(std::move(s));
    }
  }
  if ((flags & kScene) && !scene_.Read(in, sprites_, known, collectKeys)) return false;
  if ((flags & kParticles) && !particles_.Read(in, sprites_, known, collectKeys)) return false;
  const uint64_t groups = (flags & kItemGroups) ? in.Unsigned() : 0;
  if (in.failed() || groups > bytes_.size()) return false;
  groups_.clear();
  uint64_t grouped = 0;
  for (uint64_t g = 0; g < groups; ++g) {
    const uint64_t slot = in.Unsigned(), n = in.Unsigned();
    if (in.failed() || slot > UINT32_MAX || n > bytes_.size()) return false;
    groups_.push_back({static_cast<uint32_t>(slot), static_cast<uint32_t>(n)});
    grouped += n;
  }
  const uint64_t count = in.Unsigned();
  if (in.failed() || count > bytes_.size() || (groups > 0 && grouped != count)) return false;
  std::vector<QuantItem> now(count);
  int64_t expected = 0;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t match = in.Unsigned();
    QuantItem& q = now[i];
    if (match == 0) {
      uint64_t sprite;
      if (!sprites_.Read(in, known, collectKeys, sprite)) return false;
      q.sprite = static_cast<int32_t>(sprite);
      q.order = static_cast<int32_t>(in.Signed());
      const size_t s = static_cast<size_t>(q.sprite);
      GetItem(in, q, s < lastOfSprite_.size() && lastOfSprite_[s].sprite != 0 ? &lastOfSprite_[s] : nullptr, false);
    } else {
      const bool still = (match - 1) & 1;
      const uint64_t z = (match - 1) >> 1;
      const int64_t j = expected + (static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1));
      if (j < 0 || j >= static_cast<int64_t>(items_.size())) return false;
      expected = j + 1;
      q = items_[static_cast<size_t>(j)];
      GetItem(in, q, &items_[static_cast<size_t>(j)], true, still);
    }
    if (in.failed()) return false;
    if (lastOfSprite_.size() <= static_cast<size_t>(q.sprite)) lastOfSprite_.resize(static_cast<size_t>(q.sprite) + 1);
    lastOfSprite_[static_cast<size_t>(q.sprite)] = q;
  }
  items_ = std::move(now);
  return !in.failed();
}

const DrawFrame& DrawTrackReader::Get(int64_t frame) {
  if (frame < 0) frame = 0;
  if (frame >= frames()) frame = frames() - 1;
  if (frame < 0 || frame == decoded_) return current_;
  int64_t from = decoded_ + 1;
  if (decoded_ < 0 || frame < decoded_ || frame - decoded_ > DrawTrackWriter::kKeyframeEvery)
    from = frame - frame % DrawTrackWriter::kKeyframeEvery;
  for (int64_t f = from; f <= frame; ++f) {
    const size_t at = offsets_[static_cast<size_t>(f)];
    ByteReader in(bytes_.data() + at, bytes_.size() - at);
    size_t known = keysBefore_[static_cast<size_t>(f)];
    DecodeNext(in, known, false);
  }
  decoded_ = frame;
  current_.items.clear();
  for (const QuantItem& q : items_) {
    const int32_t* v = q.v;
    const bool coarse = v[16] & kCoarseFlag;
    const float unit = coarse ? kCoarseUnit : kUnit;
    const float shade = coarse ? 17.0f / 255.0f : 1.0f / 255.0f;
    SpriteDraw d;
    d.sprite = q.sprite > 0 ? sprites_.sprite(static_cast<uint32_t>(q.sprite)) : nullptr;
    d.sortingOrder = q.order;
    d.position = {v[0] / unit, v[1] / unit};
    d.size = {v[2] / unit, v[3] / unit};
    d.rotation = v[4] / (coarse ? kCoarseAngle : kAngle);
    d.pivot = {v[5] / kFine, v[6] / kFine};
    d.color = Color(v[7] * shade, v[8] * shade, v[9] * shade, v[10] * shade);
    d.uvMin = {v[11] / kFine, v[12] / kFine};
    d.uvMax = {v[13] / kFine, v[14] / kFine};
    d.fillAmount = v[15] / kFine;
    d.flipX = v[16] & 1;
    d.flipY = v[16] & 2;
    d.fill = static_cast<FillMethod>((v[16] >> 2) & 3);
    current_.items.push_back(d);
  }
  if (scene_.empty() && groups_.empty() && particles_.empty()) return current_;
  // Sprite renderers and the other items, back in the renderer's order: by sorting order, then
  // by the order the renderers were made in (their slot numbers), then as each drew them.
  merged_.clear();
  scene_.Draw(sprites_, merged_);
  particles_.Draw(sprites_, merged_);
  size_t item = 0;
  for (const DrawFrame::Group& g : groups_)
    for (uint32_t k = 0; k < g.count && item < current_.items.size(); ++k) merged_.push_back({g.slot, current_.items[item++]});
  std::stable_sort(merged_.begin(), merged_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::stable_sort(merged_.begin(), merged_.end(),
                   [](const auto& a, const auto& b) { return a.second.sortingOrder < b.second.sortingOrder; });
  current_.items.clear();
  for (const auto& m : merged_) current_.items.push_back(m.second);
  return current_;
}

}  // namespace engine
