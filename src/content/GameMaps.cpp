/*
 * Makes one template per loaded map, which builds the map's pieces and then its hazards, and works
 * out the view that the camera preview shows. Register pairs the file names of maps.json with the
 * loaded maps by position, and TemplateName turns the same position into the name, so the order of
 * that list ties all three together. Frame works from its arguments alone.
 */
#include "content/GameMaps.h"

#include <algorithm>
#include <memory>

#include "content/GameContent.h"
#include "content/HazardTemplates.h"
#include "content/MapBuilder.h"
#include "platform/core/Engine.h"
#include "platform/data/DataNode.h"
#include "platform/render/Screen.h"

namespace game {

namespace {
// The part of a block or slab worth showing: the ground reaches far below where anything happens.
constexpr float kBlockDepthShown = 3;
constexpr float kMargin = 1.5f;
// The HUD's coin counter and mission banner cover the top of the view: the overview leaves that
// much more room above the map.
constexpr float kHudShare = 0.18f;
}  // namespace

std::string GameMaps::TemplateName(int index) { return "Map " + std::to_string(index); }

std::vector<engine::Template> GameMaps::Templates() {
  std::vector<engine::Template> out;
  for (int i = 0; i < GameContent::mapCount(); ++i) out.emplace_back(TemplateName(i));
  return out;
}

MapFrame GameMaps::Frame(const MapDef& map, float aspect) {
  // The corners start inside out, so the first point added sets both. If nothing is added, lo.x
  // stays above hi.x, which is tested below.
  engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  auto add = [&](engine::Vec2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  };
  for (const MapBlock& b : map.blocks) {
    const engine::Vec2 half = b.size * 0.5f;
    // The right edge is cut where the run-out begins: a block from x 30 to 70 with runOutFrom 60
    // counts from 30 to 60.
    const float top = b.pos.y + half.y, left = b.pos.x - half.x, right = std::min(b.pos.x + half.x, b.runOutFrom);
    if (right <= left) continue;  // all of it past the course
    // A block 20 deep with its top at 0 counts only from -3 to 0, while one 1 deep keeps its real
    // bottom.
    add({left, std::max(b.pos.y - half.y, top - kBlockDepthShown)});
    add({right, top});
  }
  for (const MapSlab& s : map.slabs) {
    // The guard keeps points[0] from being read on an empty slab, for which both loops then do
    // nothing.
    float top = s.points.empty() ? 0 : s.points[0].y;
    for (engine::Vec2 p : s.points) top = std::max(top, p.y);
    for (engine::Vec2 p : s.points) add({p.x, std::max(p.y, top - kBlockDepthShown)});
  }
  for (const MapPad& p : map.pads) add(p.pos);
  for (const auto& [pose, marker] : map.launch) add(marker.start);
  if (lo.x > hi.x) return {};
  // Dividing by 1 - kHudShare makes the added strip a share of the new height, not of the old one.
  // A height of 8.2 gains 1.8, which is 18% of the resulting 10.
  hi.y += (hi.y - lo.y) * kHudShare / (1 - kHudShare);
  MapFrame frame = MapPreviewBuilder::FrameToShow(lo, hi, aspect, kMargin);
  frame.bounds = map.bounds;
  return frame;
}

void GameMaps::Register(engine::Engine& engine) {
  const GameData& data = GameContent::Data();
  const HazardTuning& tuning = HazardTemplates::Tuning();
  const engine::DataNode list = engine::DataFile::Load(engine::DataFile::ContentPath("maps.json"));
  const std::vector<std::string> files = list.Strings("maps");
  // Without a screen height the division would be by zero, so a 16:9 shape stands in.
  const float aspect = engine::Screen::height() > 0
                           ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                           : 16.0f / 9.0f;
  for (size_t i = 0; i < files.size() && i < data.maps.size(); ++i) {
    const MapDef* map = &data.maps[i];
    // The layout is loaded now, so a bad hazards entry shows up at registration and not when the
    // map is built. The callback shares ownership of it, while the map pointer leads into static
    // data.
    auto hazards = std::make_shared<const HazardLayout>(
        HazardLayout::Load(engine::DataFile::Load(engine::DataFile::ContentPath(files[i])), tuning));
    MapPreviewBuilder::RegisterMapTemplate(
        engine, TemplateName(static_cast<int>(i)),
        [map, hazards](engine::GameObject& root) {
          MapBuilder::Build(root, *map);
          HazardTemplates::Place(root, *hazards);
        },
        Frame(*map, aspect));
  }
}

}  // namespace game
