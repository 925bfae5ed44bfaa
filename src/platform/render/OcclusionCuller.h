#pragma once
// Finds what need not be drawn in a frame because opaque quads above it hide it: a menu panel
// over the world, a backdrop layer's solid ground over the sky. The frame's items are shown to
// it from the topmost down: each is first asked what of it is still seen (nothing: skip it; a
// few bands: draw only those), then offers the part of it that is certainly opaque, which hides
// what comes later (lower). Boxes are in window pixels, y down.
#include <vector>

namespace engine {

struct ScreenBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  float area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
  bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class OcclusionCuller {
 public:
  static constexpr int kMaxOccluders = 32;
  static constexpr int kMaxPieces = 8;
  static constexpr float kMinOccluder = 32;  // pixels on each side

  void Reset(int screenWidth, int screenHeight);
  // The parts of `box` (on the screen) no occluder hides, in `pieces`; none when all is hidden.
  // A hole that would cut it into more than kMaxPieces is passed over.
  void Uncovered(const ScreenBox& box, std::vector<ScreenBox>& pieces) const;
  // An opaque area above everything shown after it; small ones are not worth the cuts.
  void AddOccluder(const ScreenBox& opaque);
  int occluderCount() const { return static_cast<int>(occluders_.size()); }

 private:
  ScreenBox screen_;
  std::vector<ScreenBox> occluders_;  // the largest first
  mutable std::vector<ScreenBox> scratch_;
};

}  // namespace engine
