#pragma once
// A map's picture for the map list, drawn from the map's own geometry: its sky with its far sun,
// moon or planet, its blocks, stairs, slabs and loose boxes and barrels in their materials'
// colours, its bounce pads, its hazards (crates, meteor drop points, the arrow launcher) and the
// dummy's start, framed as the map's overview frames it.
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace game {

struct MapDef;
struct HazardLayout;

class MapPictureArt {
 public:
  static constexpr engine::Vec2 kSize{406, 220};  // canvas units (one texture pixel each)

  static engine::SpriteRef Draw(const MapDef& map, const HazardLayout& hazards);
};

}  // namespace game
