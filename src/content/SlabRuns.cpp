#include "content/SlabRuns.h"

#include <cmath>
#include <optional>

namespace game {

using engine::Vec2;

namespace {
bool Same(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

// The outline of two polygons glued along a side that `run` goes round from a to b and `piece`
// from b to a: the run from b round to a, then the piece from a round to b, the side left out.
std::optional<std::vector<Vec2>> Glue(const std::vector<Vec2>& run, const std::vector<Vec2>& piece) {
  const size_t n = run.size(), m = piece.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = run[i], b = run[(i + 1) % n];
    for (size_t j = 0; j < m; ++j) {
      if (!Same(piece[j], b) || !Same(piece[(j + 1) % m], a)) continue;
      std::vector<Vec2> out;
      for (size_t k = 1; k <= n; ++k) out.push_back(run[(i + k) % n]);      // b ... a
      for (size_t k = 2; k < m; ++k) out.push_back(piece[(j + k) % m]);     // after a ... before b
      return out;
    }
  }
  return std::nullopt;
}
}  // namespace

std::vector<SlabRun> SlabRuns::Join(const std::vector<MapSlab>& slabs) {
  std::vector<SlabRun> runs;
  for (size_t i = 0; i < slabs.size(); ++i) {
    const MapSlab& s = slabs[i];
    if (!runs.empty() && runs.back().material == s.material) {
      if (auto glued = Glue(runs.back().outline, s.points)) {
        runs.back().outline = std::move(*glued);
        runs.back().pieces.push_back(i);
        continue;
      }
    }
    runs.push_back({s.points, s.material, {i}});
  }
  return runs;
}

}  // namespace game
