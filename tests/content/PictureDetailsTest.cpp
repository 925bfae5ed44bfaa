// Small details of the pictures that a player reads at a glance, checked on the painted pixels:
// the padlock of a locked map or vehicle is closed; the pieces of a road meet without a seam; the
// sky stretched over the view has no fading edge, nor do the hills where their tiles meet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/ContentArt.h"
#include "content/HomeArt.h"
#include "content/MapBuilder.h"
#include "content/SlabRuns.h"
#include "platform/data/DataNode.h"
#include "platform/render/Sprite.h"

namespace {

using engine::Vec2;

// A sprite's pixel (RGBA bytes) at a point in its units, measured from its centre, y up.
const uint8_t* PixelAt(const engine::Sprite& sprite, Vec2 at) {
  const float ppu = static_cast<float>(sprite.pixelWidth() - 2) / sprite.size().x;
  const int i = static_cast<int>(std::floor((at.x + sprite.size().x / 2) * ppu + 1));
  const int j = static_cast<int>(std::floor((sprite.size().y / 2 - at.y) * ppu + 1));
  return &sprite.pixels()[(static_cast<size_t>(j) * static_cast<size_t>(sprite.pixelWidth()) + static_cast<size_t>(i)) * 4];
}
float AlphaAt(const engine::Sprite& sprite, Vec2 at) { return static_cast<float>(PixelAt(sprite, at)[3]) / 255.0f; }

game::MapSlab Slab(std::vector<Vec2> points, std::string material = "asphalt") { return {std::move(points), material}; }

TEST(PictureDetails, ThePadlockIsClosed) {
  const engine::SpriteRef lock = game::homeart::IconLock();
  // The shackle arches over the body with both legs down in it; an open one has a free leg.
  for (Vec2 shackle : {Vec2{-11, 11}, Vec2{0, 21}, Vec2{11, 11}})
    EXPECT_GT(AlphaAt(*lock, shackle), 0.9f) << shackle.x << ", " << shackle.y;
  EXPECT_LT(AlphaAt(*lock, {0, 13}), 0.1f);  // the hole under the arch
}

TEST(PictureDetails, TheSkyIsOpaqueToItsVeryEdge) {
  const engine::SpriteRef sky = game::art::Sky(engine::Color::Hex(0xF4A04F), engine::Color::Hex(0xF8C88A));
  const int w = sky->pixelWidth(), h = sky->pixelHeight();
  for (int j : {0, h / 2, h - 1})
    for (int i : {0, w / 2, w - 1})
      EXPECT_EQ(sky->pixels()[(static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)) * 4 + 3], 255)
          << i << ", " << j;
}

TEST(PictureDetails, BackdropHillsTileWithoutASeam) {
  // Tiles of the hills stand side by side: under the skyline their outermost pixels are solid,
  // or the sky would show through in a thin line where two tiles meet.
  const engine::SpriteRef hills = game::art::Silhouette("hills", engine::Color::Hex(0x7FA38B), 82);
  const int w = hills->pixelWidth(), h = hills->pixelHeight();
  for (int j : {h * 3 / 4, h * 9 / 10})
    for (int i : {0, w - 1})
      EXPECT_EQ(hills->pixels()[(static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)) * 4 + 3], 255)
          << i << ", " << j;
}

TEST(PictureDetails, SlabsSharingASideJoinIntoOneRun) {
  const game::MapSlab left = Slab({{0, 2}, {2, 1}, {2, 0}, {0, 0}});  // clockwise, like the maps'
  const game::MapSlab right = Slab({{2, 1}, {4, 0.5f}, {4, 0}, {2, 0}});
  struct Case {
    const char* what;
    std::vector<game::MapSlab> slabs;
    std::vector<size_t> runSizes;
  };
  const std::vector<Case> cases = {
      {"a shared side", {left, right}, {2}},
      {"another material", {left, Slab(right.points, "ice")}, {1, 1}},
      {"a gap between them", {left, Slab({{3, 1}, {4, 0.5f}, {4, 0}, {3, 0}})}, {1, 1}},
      {"the side met the same way round", {left, Slab({{2, 0}, {4, 0}, {4, 0.5f}, {2, 1}})}, {1, 1}},
  };
  for (const Case& c : cases) {
    std::vector<size_t> sizes;
    for (const game::SlabRun& run : game::SlabRuns::Join(c.slabs)) sizes.push_back(run.pieces.size());
    EXPECT_EQ(sizes, c.runSizes) << c.what;
  }
  // The joined outline goes round both pieces, without the side between them.
  const std::vector<game::SlabRun> runs = game::SlabRuns::Join({left, right});
  ASSERT_EQ(runs.size(), 1u);
  const std::vector<Vec2> expected = {{2, 0}, {0, 0}, {0, 2}, {2, 1}, {4, 0.5f}, {4, 0}};
  ASSERT_EQ(runs[0].outline.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(runs[0].outline[i].x == expected[i].x && runs[0].outline[i].y == expected[i].y) << i;

  // The downhill road: its ten pieces are three stretches of road between the two gorges.
  const game::MapDef road = game::MapDef::Load(
      engine::DataFile::Load(engine::DataFile::ContentPath("maps/downhill-road.json")));
  std::vector<size_t> sizes;
  for (const game::SlabRun& run : game::SlabRuns::Join(road.slabs)) sizes.push_back(run.pieces.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{4, 2, 4}));
}

TEST(PictureDetails, TwoPiecesOfARoadMeetWithoutASeam) {
  // Two pieces meeting at x = 2, where the road bends; drawn as one run.
  const std::vector<game::MapSlab> pieces = {Slab({{0, 3}, {2, 2}, {2, -1}, {0, -1}}),
                                             Slab({{2, 2}, {4, 1.5f}, {4, -1}, {2, -1}})};
  const game::SlabRun run = game::SlabRuns::Join(pieces)[0];
  const std::vector<engine::SpriteRef> sprites =
      game::art::SlabRunPieces(run.outline, {{{0, -1}, {2, 3}}, {{2, -1}, {4, 2}}}, "asphalt");
  ASSERT_EQ(sprites.size(), 2u);
  // Each sprite is centred on its own box: (1, 1) and (3, 0.5).
  for (float y : {1.8f, 0.5f, -0.6f}) {
    const uint8_t* a = PixelAt(*sprites[0], {2 - 0.03f - 1, y - 1});
    const uint8_t* b = PixelAt(*sprites[1], {2 + 0.03f - 3, y - 0.5f});
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a[c], b[c], 3) << "y " << y << " channel " << c;
  }
  // Not the outline either: the same colour as well inside the first piece.
  const uint8_t* inside = PixelAt(*sprites[0], {1 - 1, 0.5f - 1});
  const uint8_t* joint = PixelAt(*sprites[0], {2 - 0.03f - 1, 0.5f - 1});
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(joint[c], inside[c], 6) << "channel " << c;
}

}  // namespace
