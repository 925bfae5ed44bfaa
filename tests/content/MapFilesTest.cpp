// The map files of content/maps.json as the game reads them: each loads, gives a launch marker
// for every pose with the dummy standing on the ground, a vehicle start on a level top, bounds
// around everything, the lowest ground deep enough to fill the screen under a dummy lying on it
// and running on past the right bound,
// and, where it has an arrow launcher, open air for every arrow it fires.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/GameMaps.h"
#include "content/HazardTemplates.h"
#include "content/MapBuilder.h"
#include "platform/data/DataNode.h"

namespace {

using engine::Vec2;

struct MapFile {
  std::string path;
  game::MapDef map;
  game::HazardLayout hazards;
};

std::vector<MapFile> MapFiles() {
  std::vector<MapFile> out;
  const engine::DataNode list = engine::DataFile::Load(engine::DataFile::ContentPath("maps.json"));
  for (const std::string& path : list.Strings("maps")) {
    const engine::DataNode node = engine::DataFile::Load(engine::DataFile::ContentPath(path));
    out.push_back({path, game::MapDef::Load(node), game::HazardLayout::Load(node, game::HazardTemplates::Tuning())});
  }
  return out;
}

float Top(const game::MapBlock& b) { return b.pos.y + b.size.y / 2; }

// The highest level top under x that is not above `y`.
const game::MapBlock* GroundUnder(const game::MapDef& map, Vec2 p) {
  const game::MapBlock* best = nullptr;
  for (const game::MapBlock& b : map.blocks)
    if (b.rotation == 0 && std::abs(p.x - b.pos.x) <= b.size.x / 2 && Top(b) <= p.y + 0.01f &&
        (!best || Top(b) > Top(*best)))
      best = &b;
  return best;
}

bool InsideBlock(const game::MapBlock& b, Vec2 p) {
  const float a = -b.rotation * 3.14159265f / 180;
  const Vec2 d = p - b.pos;
  const Vec2 local{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  return std::abs(local.x) < b.size.x / 2 && std::abs(local.y) < b.size.y / 2;
}

bool InsideSlab(const game::MapSlab& s, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
    const Vec2 a = s.points[i], b = s.points[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

TEST(MapFiles, SixteenMapsEachWithMarkersForEveryPoseAVehicleStartAndBounds) {
  const std::vector<MapFile> files = MapFiles();
  ASSERT_EQ(files.size(), 16u);
  const std::vector<game::PoseDef>& poses = game::GameContent::Data().poses;
  std::set<std::string> names;
  for (const MapFile& f : files) {
    SCOPED_TRACE(f.path);
    const game::MapDef& m = f.map;
    EXPECT_TRUE(names.insert(m.name).second) << "a name of its own";
    for (const game::PoseDef& pose : poses) {
      ASSERT_TRUE(m.launch.count(pose.name)) << pose.name;
      const game::LaunchMarkerDef& marker = m.MarkerFor(pose.name);
      EXPECT_GT(marker.power, 0) << pose.name;
      EXPECT_TRUE(m.bounds.Contains(marker.start)) << pose.name;
      // The dummy stands on the ground, neither floating nor sunk into it.
      const game::MapBlock* ground = GroundUnder(m, marker.start);
      ASSERT_TRUE(ground) << pose.name;
      EXPECT_NEAR(marker.start.y - pose.standHeight, Top(*ground), 0.05f) << pose.name;
    }
    ASSERT_TRUE(m.vehicleStart);
    const Vec2 wheels = *m.vehicleStart;
    EXPECT_TRUE(m.bounds.Contains(wheels));
    const game::MapBlock* road = GroundUnder(m, wheels);
    ASSERT_TRUE(road) << "a level top under the vehicles";
    EXPECT_NEAR(Top(*road), wheels.y, 0.01f);
    // Room to drive off: three units of level top ahead, or a slope going on down from its edge
    // (the ski jump's in-run), which a slow vehicle rolls down instead of crawling to the end.
    const Vec2 edge{road->pos.x + road->size.x / 2, Top(*road)};
    const bool inRun = std::any_of(m.slabs.begin(), m.slabs.end(), [&](const game::MapSlab& s) {
      return !s.points.empty() && (s.points.front() - edge).magnitude() < 0.01f && InsideSlab(s, edge + Vec2{0.5f, -0.5f});
    });
    EXPECT_TRUE(edge.x - wheels.x >= 3.0f || inRun) << "room to drive off";
    EXPECT_GE(wheels.x - (road->pos.x - road->size.x / 2), 1.5f) << "room for the tail";
    // A dummy lying on the lowest ground is still in the game.
    for (const game::MapBlock& b : m.blocks) EXPECT_GT(Top(b), m.bounds.bottom + 2);
  }
}

TEST(MapFiles, EveryHazardKindIsOnSeveralMapsAndArrowsAreBornInOpenAir) {
  int crates = 0, meteors = 0, arrows = 0, pads = 0, loose = 0;
  for (const MapFile& f : MapFiles()) {
    SCOPED_TRACE(f.path);
    crates += !f.hazards.crates.empty();
    meteors += f.hazards.hasMeteors;
    pads += !f.map.pads.empty();
    loose += !f.map.loose.empty();
    if (!f.hazards.hasArrows) continue;
    ++arrows;
    // The launcher fires at every whole height from -50 to 29 from its own x: none of those
    // places may be inside the map's solid pieces, where an arrow would never be seen.
    const float x = f.hazards.arrows.x;
    EXPECT_TRUE(f.map.bounds.Contains({x, 0}));
    for (int y = -50; y < 30; ++y) {
      const Vec2 p{x, static_cast<float>(y)};
      for (const game::MapBlock& b : f.map.blocks) EXPECT_FALSE(InsideBlock(b, p)) << "height " << y;
      for (const game::MapSlab& s : f.map.slabs) EXPECT_FALSE(InsideSlab(s, p)) << "height " << y;
      EXPECT_GT(y, f.map.bounds.bottom);
    }
  }
  EXPECT_GE(crates, 3);
  EXPECT_GE(meteors, 3);
  EXPECT_GE(arrows, 3);
  EXPECT_GE(pads, 3);
  EXPECT_GE(loose, 1);
}

// Wherever the dummy can come to rest on the lowest ground, the camera following it sees solid
// ground down to the bottom of the screen, never the sky under a floor that stops short.
TEST(MapFiles, TheGroundFillsTheScreenBelowADummyLyingOnItAndRunsOnPastTheRightBound) {
  constexpr float kStep = 0.25f;
  for (const MapFile& f : MapFiles()) {
    SCOPED_TRACE(f.path);
    const game::MapDef& m = f.map;
    auto solid = [&m](Vec2 p) {
      for (const game::MapBlock& b : m.blocks)
        if (InsideBlock(b, p)) return true;
      for (const game::MapSlab& s : m.slabs)
        if (InsideSlab(s, p)) return true;
      return false;
    };
    const float deepest = m.bounds.bottom - 2 * m.cameraSize;
    for (float x = m.bounds.left + 0.5f; x < m.bounds.right; x += 1) {
      float y = deepest;
      while (y < 60 && !solid({x, y})) y += kStep;
      if (y >= 60) continue;  // open to the bottom: a dummy falls out of the game here
      const float bottom = y;
      while (solid({x, y})) y += kStep;
      EXPECT_LE(bottom, y - m.cameraSize - 1) << "the ground at x " << x << " stops at " << bottom;
    }
    // Nor does the ground end in front of a dummy that rolls on to the right bound: it runs on
    // past it by half of the widest screen (19.5:9 shows 2.17 times the camera size each side).
    float right = m.bounds.left;
    for (const game::MapBlock& b : m.blocks) right = std::max(right, b.pos.x + b.size.x / 2);
    for (const game::MapSlab& s : m.slabs)
      for (Vec2 p : s.points) right = std::max(right, p.x);
    EXPECT_GE(right, m.bounds.right + 2.2f * m.cameraSize);
  }
}

TEST(MapFiles, TheOverviewShowsTheCourseAndLeavesItsRunOutOut) {
  auto frame = [](const char* blocks) {
    const std::string text = std::string(R"({
      "name": "test", "sky": {"top": "#000000", "bottom": "#FFFFFF"}, "cameraSize": 7,
      "bounds": {"left": -50, "right": 50, "bottom": -20}, "vehicleStart": [0, 0], "backdrop": [],
      "launch": {}, "blocks": [)") + blocks + "]}";
    return game::GameMaps::Frame(game::MapDef::Load(engine::DataFile::Parse(text, "test.json")), 16.0f / 9);
  };
  const game::MapFrame course = frame(R"({"pos": [10, -5], "size": [40, 10]})");
  for (const char* withRunOut : {R"({"pos": [40, -5], "size": [100, 10], "runOut": 30})",
                                 R"({"pos": [10, -5], "size": [40, 10]}, {"pos": [60, -9], "size": [60, 2], "runOut": 30})"}) {
    const game::MapFrame f = frame(withRunOut);
    EXPECT_EQ(f.center, course.center) << withRunOut;
    EXPECT_FLOAT_EQ(f.sizeCam, course.sizeCam) << withRunOut;
  }
}

TEST(MapFiles, StairsGoDownEitherWayAndLooseBodiesAreRead) {
  const engine::DataNode node = engine::DataFile::Parse(R"({
    "name": "test", "sky": {"top": "#000000", "bottom": "#FFFFFF"}, "cameraSize": 7,
    "bounds": {"left": -50, "right": 50, "bottom": -20}, "vehicleStart": [0, 0], "backdrop": [],
    "blocks": [],
    "stairs": [{"top": [10, 5], "count": 2, "step": [2, 1], "floor": 0, "direction": "left"},
               {"top": [20, 5], "count": 2, "step": [2, 1], "floor": 0}],
    "loose": [{"shape": "barrel", "pos": [1, 2], "diameter": 0.8, "mass": 2},
              {"shape": "box", "pos": [3, 2], "size": [1, 0.5], "mass": 1, "material": "metal"}],
    "launch": {}
  })", "test.json");
  const game::MapDef m = game::MapDef::Load(node);
  ASSERT_EQ(m.blocks.size(), 4u);
  EXPECT_FLOAT_EQ(m.blocks[0].pos.x, 9);   // the left flight's first step ends at its top corner
  EXPECT_FLOAT_EQ(m.blocks[1].pos.x, 7);
  EXPECT_FLOAT_EQ(Top(m.blocks[1]), 4);
  EXPECT_FLOAT_EQ(m.blocks[2].pos.x, 21);  // the right flight starts there
  ASSERT_EQ(m.loose.size(), 2u);
  EXPECT_TRUE(m.loose[0].barrel);
  EXPECT_EQ(m.loose[0].size, (Vec2{0.8f, 0.8f}));
  EXPECT_EQ(m.loose[0].material, "metal");  // barrels are steel unless said otherwise
  EXPECT_FALSE(m.loose[1].barrel);
  EXPECT_EQ(m.loose[1].size, (Vec2{1, 0.5f}));
  EXPECT_EQ(m.vehicleStart, (Vec2{0, 0}));
}

}  // namespace
