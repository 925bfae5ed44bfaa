/*
 * Parses small JSON texts and reads them through typed getters, first with good values and then
 * with faulty ones. The second argument of Parse is the name that error messages carry, and a
 * nested node adds its field and index to it. A bad value ends the process with exit code 2, so
 * those cases run as death tests. Parsing accepts a number that is out of range; the getter that
 * reads it is what refuses it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/DataNode.h"

using engine::DataFile;

TEST(DataNode, ReadsTypedFieldsAndNestedLists) {
  auto doc = DataFile::Parse(R"({"name": "city", "power": 12000, "start": [1.5, -2],
    "sky": "#336699", "markers": [{"power": 1}, {"power": 2.5}], "tags": ["a", "b"]})", "map.json");
  EXPECT_EQ(doc.String("name"), "city");
  EXPECT_FLOAT_EQ(doc.Float("power"), 12000);
  EXPECT_EQ(doc.Int("power"), 12000);
  EXPECT_EQ(doc.GetVec2("start"), (engine::Vec2{1.5f, -2}));
  // Blue is the byte 0x99, 153 of 255, which gives 0.6.
  EXPECT_NEAR(doc.GetColor("sky").b, 0.6f, 1e-3);
  auto markers = doc.Array("markers");
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_FLOAT_EQ(markers[1].Float("power"), 2.5f);
  EXPECT_EQ(markers[1].where(), "map.json: markers[1]");
  EXPECT_EQ(doc.Strings("tags").size(), 2u);
  EXPECT_FALSE(doc.Has("missing"));
}

TEST(DataNodeDeathTest, ContentFaultsNameTheFileFieldAndExpectation) {
  auto doc = DataFile::Parse(R"({"markers": [{"power": "lots"}], "n": 1.5})", "map.json");
  // The read runs in a child process, so its exit does not end the test run. The pattern is a
  // regular expression sought anywhere in the error output, which is why the brackets are escaped
  // and a fragment is enough.
  EXPECT_EXIT(doc.Array("markers")[0].Float("power"), testing::ExitedWithCode(2),
              "map.json: markers\\[0\\].power: expected a number");
  EXPECT_EXIT(doc.Float("absent"), testing::ExitedWithCode(2), "map.json: absent: expected a value");
  EXPECT_EXIT(doc.Int("n"), testing::ExitedWithCode(2), "expected a whole number");
  EXPECT_EXIT(DataFile::Parse("{oops", "bad.json"), testing::ExitedWithCode(2), "bad.json: expected well-formed JSON");
}

// Numbers past what the world holds stop the loader with the field and its range, before they
// reach Box2D, the rasteriser or a loop that counts through them.
TEST(DataNodeDeathTest, ANumberOutsideItsRangeNamesTheFieldAndTheRange) {
  // The range depends on the field's name as well as its type: mass, diameter and rotation have
  // their own, while power, far and n get a wide general one. One bad element is enough to refuse
  // a whole list, as 2e7 does in size and -1e9 in points.
  auto doc = DataFile::Parse(R"({"blocks": [{"size": [10, 2e7], "pos": [1e308, 0], "rotation": -2147483648}],
    "mass": -2147483648, "velocityIterations": 99999999, "diameter": 2147483648, "price": -5,
    "power": 1e300, "n": 10000000000, "sky": [0.5, 1e30, 0], "points": [0, 1, -1e9, 2],
    "far": 1e6})", "map.json");
  struct Case {
    std::function<void()> read;
    const char* message;
  } cases[] = {
      {[&] { doc.Array("blocks")[0].GetVec2("size"); },
       "map.json: blocks\\[0\\].size: expected a number from 0.01 to 1000, not 20000000"},
      {[&] { doc.Array("blocks")[0].GetVec2("pos"); }, "blocks\\[0\\].pos: expected a number from -100000 to 100000"},
      {[&] { doc.Array("blocks")[0].Float("rotation"); }, "rotation: expected a number from -3600 to 3600"},
      {[&] { doc.Float("mass"); }, "mass: expected a number from 0.001 to 100000, not -2147483648"},
      {[&] { doc.Int("velocityIterations"); }, "velocityIterations: expected a whole number from 1 to 100"},
      {[&] { doc.Float("diameter"); }, "diameter: expected a number from 0.01 to 100"},
      {[&] { doc.Int("price"); }, "price: expected a whole number from 0 to"},
      {[&] { doc.Float("power"); }, "power: expected a number from -1000000 to 1000000, not 1e\\+300"},
      {[&] { doc.Int("n"); }, "n: expected a whole number from -1000000000 to 1000000000"},
      {[&] { doc.GetColor("sky"); }, "sky: expected a number from 0 to 1"},
      {[&] { doc.Floats("points"); }, "points: expected a number from -100000 to 100000, not -1000000000"},
  };
  for (const Case& c : cases) EXPECT_EXIT(c.read(), testing::ExitedWithCode(2), c.message);
  EXPECT_FLOAT_EQ(doc.Float("far"), 1e6f) << "the generic bound itself is allowed";
}
