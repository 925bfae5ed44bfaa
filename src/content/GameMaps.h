#pragma once
// The maps of the game scene as templates, one per entry of content/maps.json ("Map 0",
// "Map 1"...): the map's pieces, its hazards (the "hazards" entry of its file) and the overview
// the camera preview glides out to (a MapConfigScript on the root).
#include <string>
#include <vector>

#include "content/MapPreviewBuilder.h"
#include "platform/core/Template.h"

namespace engine {
class Engine;
}

namespace game {

struct MapDef;

class GameMaps {
 public:
  static std::string TemplateName(int index);
  static std::vector<engine::Template> Templates();
  static void Register(engine::Engine& engine);
  // The overview of a map at a screen shape: the upper parts of its blocks (short of their
  // run-out past the course) and slabs, its pads and launch points, with a margin.
  static MapFrame Frame(const MapDef& map, float aspect);
};

}  // namespace game
