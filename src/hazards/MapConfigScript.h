#pragma once
// On every map template: where the overview camera centres, how large it must be to show the
// whole map, and where the map ends for a dummy that got away (well below the lowest ground, far
// past either side): leaving that box ends the game at once.
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class MapConfigScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _Center;  // the overview's centre
  float sizeCam = 20;                       // camera size (half the visible height) of the overview
  // World bounds; a map that gives none keeps every dummy.
  float boundLeft = std::numeric_limits<float>::lowest();
  float boundRight = std::numeric_limits<float>::max();
  float boundBottom = std::numeric_limits<float>::lowest();

  bool Contains(engine::Vec2 p) const { return p.x >= boundLeft && p.x <= boundRight && p.y >= boundBottom; }
};

}  // namespace game
