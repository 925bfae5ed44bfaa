#include "platform/render/OcclusionCuller.h"

#include <algorithm>

namespace engine {
namespace {
ScreenBox Intersect(const ScreenBox& a, const ScreenBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// `piece` less `hole`: the bands above and below it, then the parts left and right of it.
void Subtract(const ScreenBox& piece, const ScreenBox& hole, std::vector<ScreenBox>& out) {
  if (!piece.Overlaps(hole)) {
    out.push_back(piece);
    return;
  }
  const ScreenBox middle = Intersect(piece, hole);
  const ScreenBox parts[4] = {{piece.x0, piece.y0, piece.x1, middle.y0},
                              {piece.x0, middle.y1, piece.x1, piece.y1},
                              {piece.x0, middle.y0, middle.x0, middle.y1},
                              {middle.x1, middle.y0, piece.x1, middle.y1}};
  for (const ScreenBox& p : parts)
    if (!p.empty()) out.push_back(p);
}
}  // namespace

void OcclusionCuller::Reset(int screenWidth, int screenHeight) {
  screen_ = {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  occluders_.clear();
}

void OcclusionCuller::Uncovered(const ScreenBox& box, std::vector<ScreenBox>& pieces) const {
  pieces.clear();
  const ScreenBox seen = Intersect(box, screen_);
  if (seen.empty()) return;
  pieces.push_back(seen);
  // The largest holes first: they take the most with the fewest cuts.
  for (const ScreenBox& hole : occluders_) {
    scratch_.clear();
    for (const ScreenBox& p : pieces) Subtract(p, hole, scratch_);
    if (scratch_.size() > static_cast<size_t>(kMaxPieces)) continue;  // too many cuts to be worth them
    pieces.swap(scratch_);
    if (pieces.empty()) return;
  }
}

void OcclusionCuller::AddOccluder(const ScreenBox& opaque) {
  const ScreenBox seen = Intersect(opaque, screen_);
  if (seen.x1 - seen.x0 < kMinOccluder || seen.y1 - seen.y0 < kMinOccluder) return;
  if (occluders_.size() >= static_cast<size_t>(kMaxOccluders)) return;
  // One already known that holds it adds nothing.
  for (const ScreenBox& o : occluders_)
    if (o.x0 <= seen.x0 && o.y0 <= seen.y0 && o.x1 >= seen.x1 && o.y1 >= seen.y1) return;
  const auto at = std::find_if(occluders_.begin(), occluders_.end(),
                               [&](const ScreenBox& o) { return o.area() < seen.area(); });
  occluders_.insert(at, seen);
}

}  // namespace engine
