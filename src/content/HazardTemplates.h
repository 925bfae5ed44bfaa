#pragma once
// The map hazards as templates and the helpers that place them on a map: TNT crates (each with
// its explosion), the meteor rock (with its explosion and fiery trail), the arrow, the meteor
// dropper and the arrow launcher. The numbers come from content/hazards/hazards.json; where a map
// puts its hazards comes from the "hazards" entry of the map's own file:
//
//   "hazards": {
//     "crates":  [{"pos": [30, 0], "rows": 2}],           // a pyramid of crates standing on pos
//     "meteors": {"points": [10, 28, 22, 28], "number": 3, "secondsDrop": 2},  // x, y pairs
//     "arrows":  {"x": -16, "facing": "right"}
//   }
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class DataNode;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MeteorScript;
class ArrowManager;

struct HazardTuning {
  engine::Vec2 crateSize{1, 1};
  float crateMass = 1.5f, breakForce = 6, crateStartRadius = 0.3f, crateMaxRadius = 4;
  float rockDiameter = 1.1f, rockMass = 3, rockStartRadius = 0.3f, rockMaxRadius = 3.5f;
  engine::Vec2 rockStartVelocity{2.5f, -6};
  float arrowLength = 1.3f, arrowThickness = 0.14f, arrowMass = 0.2f, moveSpeed = 900;
  int showerNumber = 3;
  float secondsDrop = 2;

  static HazardTuning Load(const engine::DataNode& node);
};

struct CrateGroupDef {
  engine::Vec2 pos{};  // the middle of the bottom row's underside
  int rows = 1;        // rows of a pyramid: 1 is a single crate, 2 is three, 3 is six
};

struct MeteorShowerDef {
  std::vector<engine::Vec2> points;
  int number = 3;
  float secondsDrop = 2;
};

struct ArrowLauncherDef {
  float x = 0;
  bool facingLeft = false;
  float y = 0;  // where the launcher is drawn; the arrows' heights are absolute
};

struct HazardLayout {
  std::vector<CrateGroupDef> crates;
  bool hasMeteors = false;
  MeteorShowerDef meteors;
  bool hasArrows = false;
  ArrowLauncherDef arrows;

  // Reads the map file's optional "hazards" entry (an absent entry is a map without hazards).
  static HazardLayout Load(const engine::DataNode& mapNode, const HazardTuning& tuning);
  bool empty() const { return crates.empty() && !hasMeteors && !hasArrows; }
};

class HazardTemplates {
 public:
  static constexpr const char* kCrate = "TNTCrate";
  static constexpr const char* kRock = "MeteorRock";
  static constexpr const char* kArrowRight = "ArrowRight";
  static constexpr const char* kArrowLeft = "ArrowLeft";
  static constexpr int kHazardOrder = 12;  // crates, rocks and the launcher over the map's blocks
  static constexpr int kArrowOrder = -20;  // behind the blocks (-10): a stuck head sinks into them
  static constexpr int kBlastOrder = 430;  // explosions over everything in the world

  // Loaded from content/hazards/hazards.json on first use.
  static const HazardTuning& Tuning();
  static void Register(engine::Engine& engine);

  // Each piece becomes a child of `parent` (the map's root).
  static void PlaceCrates(engine::GameObject& parent, const CrateGroupDef& group);
  static MeteorScript* PlaceMeteorShower(engine::GameObject& parent, const MeteorShowerDef& shower);
  static ArrowManager* PlaceArrowLauncher(engine::GameObject& parent, const ArrowLauncherDef& launcher);
  static void Place(engine::GameObject& parent, const HazardLayout& layout);

  // Template builders, usable on any object (tests build them without the registry).
  static void BuildCrate(engine::GameObject& root);
  static void BuildRock(engine::GameObject& root);
  static void BuildArrow(engine::GameObject& root, bool facingLeft);
  // An explosion on `object`: blast particles, the boom and the pushing circle.
  static void BuildBlast(engine::GameObject& object, float startRadius, float maxRadius);
};

}  // namespace game
