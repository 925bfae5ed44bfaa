#pragma once
// A map of the game scene, read from content/maps/*.json and built at the origin: solid blocks,
// flights of stairs and slanted slabs (tagged "PLATFORM", on the "GROUND" layer), the "PLATFORM"
// trigger areas over their tops that tell the dummy it is on the ground, "CheckEnd" areas, the
// bounce pads "Padding".."Padding3" with their animated springs, loose boxes and barrels, the
// sky and the drifting backdrop layers, and each pose's launch marker and the vehicles' start.
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class DataNode;
class GameObject;
}  // namespace engine

namespace game {

struct MapBlock {
  engine::Vec2 pos{}, size{};
  float rotation = 0;
  std::string material = "concrete";
  bool platformArea = true;  // a "PLATFORM" trigger over its top (level blocks only)
  // From this x on the block is ground past the end of the course, there so that what rolls or
  // flies off the course lands on something rather than falling out of the world; the map's
  // overview leaves that part out.
  float runOutFrom = std::numeric_limits<float>::infinity();
};

struct MapSlab {
  std::vector<engine::Vec2> points;  // world outline
  std::string material = "wood";
};

struct MapArea {
  std::string tag;
  engine::Vec2 pos{}, size{};
  float rotation = 0;
};

struct MapPad {
  std::string tag;  // "Padding", "Padding1", "Padding2" or "Padding3"
  engine::Vec2 pos{};
  float width = 2;
  float rotation = 0;
  float bounciness = 1;
  engine::Color color;
};

// A box or a barrel lying loose on the map: knocked about by the dummy, the vehicles and blasts.
struct MapLooseBody {
  bool barrel = false;  // a round barrel; else a box
  engine::Vec2 pos{}, size{};  // a barrel's size is its diameter both ways
  float rotation = 0;
  float mass = 1;
  std::string material = "wood";
};

struct BackdropLayer {
  std::string kind;
  engine::Color color;
  float parallax = 0.8f;  // 1: stays with the camera (far); 0: fixed in the world (near)
  float y = 0;            // height of the layer's lower edge in the world, at the origin
  float scale = 1;
  unsigned variant = 0;
};

// Something far off in the sky (a sun, a moon, a planet) that drifts after the view; `at` is its
// place in the view, from -1 to 1 of the half-width and half-height.
struct BackdropFarBody {
  std::string kind;
  engine::Color color;
  engine::Vec2 at{};
  float diameter = 3;
  float smoother = 8;  // how fast it catches up with the view, a second
};

struct LaunchMarkerDef {
  engine::Vec2 start{};  // where the dummy's hip is placed
  engine::Vec2 push{};   // where the push acts, from the start
  engine::Vec2 aim{};    // the push's direction
  float power = 0;
};

// Where the game is over for a dummy that got away: below `bottom` (well under the lowest
// ground) or past `left` / `right` (far beyond the map's sides), in world units.
struct MapBounds {
  float left = 0, right = 0, bottom = 0;
  bool Contains(engine::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom; }
};

struct MapDef {
  std::string name;
  MapBounds bounds;
  engine::Color skyTop, skyBottom;
  float cameraSize = 7;
  std::vector<BackdropLayer> backdrop;
  std::optional<BackdropFarBody> farBody;
  std::vector<MapBlock> blocks;
  std::vector<MapSlab> slabs;
  std::vector<MapArea> areas;
  std::vector<MapPad> pads;
  std::vector<MapLooseBody> loose;
  // Where the vehicles stand (the ground under their middle); maps give it, maps built in code
  // may leave it to the top under the launch start.
  std::optional<engine::Vec2> vehicleStart;
  std::map<std::string, LaunchMarkerDef> launch;  // by pose name
  float platformAreaHeight = 1.3f;

  static MapDef Load(const engine::DataNode& node);
  // The marker of a pose; a map must give one for every pose.
  const LaunchMarkerDef& MarkerFor(const std::string& pose) const;
};

class MapBuilder {
 public:
  // Builds the map's pieces under `root` (placed at the origin).
  static void Build(engine::GameObject& root, const MapDef& map);
};

}  // namespace game
