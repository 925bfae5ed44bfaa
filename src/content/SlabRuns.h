#pragma once
// Slabs that follow one another along a road or round a pipe, each sharing a side with the one
// before it and made of the same material, form a run: one outline around them all. The map
// draws a run as one shape, so no outline, highlight or shading step shows where one piece of
// the road meets the next; each piece keeps its own collider.
#include <string>
#include <vector>

#include "content/MapBuilder.h"

namespace game {

struct SlabRun {
  std::vector<engine::Vec2> outline;  // world corners, in the pieces' turning order
  std::string material;
  std::vector<size_t> pieces;  // indices into the map's slabs, in order
};

class SlabRuns {
 public:
  // Joins each slab to the run of the slab before it when they share a side (the same two
  // corners, met in opposite directions) and a material; otherwise it starts a run of its own.
  static std::vector<SlabRun> Join(const std::vector<MapSlab>& slabs);
};

}  // namespace game
