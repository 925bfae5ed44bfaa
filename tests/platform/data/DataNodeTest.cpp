#include <gtest/gtest.h>

#include "platform/data/DataNode.h"

using engine::DataFile;

TEST(DataNode, ReadsTypedFieldsAndNestedLists) {
  auto doc = DataFile::Parse(R"({"name": "city", "power": 12000, "start": [1.5, -2],
    "sky": "#336699", "markers": [{"power": 1}, {"power": 2.5}], "tags": ["a", "b"]})", "map.json");
  EXPECT_EQ(doc.String("name"), "city");
  EXPECT_FLOAT_EQ(doc.Float("power"), 12000);
  EXPECT_EQ(doc.Int("power"), 12000);
  EXPECT_EQ(doc.GetVec2("start"), (engine::Vec2{1.5f, -2}));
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
  EXPECT_EXIT(doc.Array("markers")[0].Float("power"), testing::ExitedWithCode(2),
              "map.json: markers\\[0\\].power: expected a number");
  EXPECT_EXIT(doc.Float("absent"), testing::ExitedWithCode(2), "map.json: absent: expected a value");
  EXPECT_EXIT(doc.Int("n"), testing::ExitedWithCode(2), "expected a whole number");
  EXPECT_EXIT(DataFile::Parse("{oops", "bad.json"), testing::ExitedWithCode(2), "bad.json: expected well-formed JSON");
}
