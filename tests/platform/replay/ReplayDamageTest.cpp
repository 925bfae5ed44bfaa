// Damaged or extreme replays found while fuzzing the reader: it refuses them, or reads them so
// that the viewer shows the same thing whichever way it gets there.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/replay/DrawTrack.h"
#include "platform/replay/ReplayHeader.h"

namespace {

using engine::ReplayHeader;

ReplayHeader Sample() {
  ReplayHeader h;
  h.build = "test build";
  h.scene = "Main";
  h.time.timeScale = 0.25f;
  h.time.fixedDeltaTime = 0.5f;
  h.time.maxStepsPerFrame = 25;
  h.screenWidth = 1280, h.screenHeight = 720;
  h.settings = {{"COIN", true, 6000, ""}};
  h.frames = 3;
  h.checkpoints = {{60, 7, 0xDEADBEEFull}};
  return h;
}

TEST(ReplayDamage, AHeaderNumberItsFieldCannotHoldIsRefusedNamingTheField) {
  const std::string good = Sample().ToJson();
  ReplayHeader back;
  std::string why;
  ASSERT_TRUE(ReplayHeader::FromJson(good, back, why)) << why;
  struct Case {
    const char* was;
    const char* now;
    const char* field;
  };
  const Case cases[] = {
      {"\"screen\":[1280,720]", "\"screen\":[1e300,720]", "screen"},  // a float too big for an int (found)
      {"\"frames\":3", "\"frames\":1e300", "frames"},                  // the same for a 64-bit count (found)
      {"[60,7,", "[60,30000000000,", "a checkpoint's second"},         // a whole number past an int (found)
      {"[\"COIN\",6000]", "[\"COIN\",1.5e20]", "a setting"},         // not a whole number the store holds
      {"\"fixedDeltaTime\":0.5", "\"fixedDeltaTime\":0", "fixedDeltaTime"},  // a rerun would never step
      {"\"maxStepsPerFrame\":25", "\"maxStepsPerFrame\":2000000000", "maxStepsPerFrame"},
      {"\"timeScale\":0.25", "\"timeScale\":1e300", "timeScale"},  // past a float
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    std::string text = good;
    const size_t at = text.find(c.was);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, std::string(c.was).size(), c.now);
    why.clear();
    EXPECT_FALSE(ReplayHeader::FromJson(text, back, why));
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
  }
}

// A hand-made state stream whose frames never start afresh: played forwards every frame builds on
// the one before, while a jump starts over where a whole frame should stand (found).
TEST(ReplayDamage, AStateStreamWithoutWholeFramesWhereJumpsStartShowsTheSameEitherWayOrIsRefused) {
  std::ifstream in("tests/fuzz/corpus/replay_read/sections-no-whole-frame-at-120", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 8u);
  const std::vector<uint8_t> states(bytes.begin() + 8, bytes.end());  // no header, no inputs
  engine::DrawTrackReader reader;
  if (!reader.Open(states)) return;  // refused: nothing to show
  // What a frame shows, in a few numbers.
  auto shown = [&reader](int64_t f) {
    const engine::DrawFrame& d = reader.Get(f);
    return std::vector<double>{d.unscaledDelta, d.scaledDelta, d.timeScale, d.eye.x, d.eye.y, d.pixelsPerUnit,
                               static_cast<double>(d.score), d.background.r, static_cast<double>(d.items.size())};
  };
  std::vector<std::vector<double>> forwards;
  for (int64_t f = 0; f < reader.frames(); ++f) forwards.push_back(shown(f));
  for (int64_t f = reader.frames() - 1; f >= 0; f -= 5) EXPECT_EQ(shown(f), forwards[static_cast<size_t>(f)]) << f;
}

// Positions past what the stream holds saturate; a part swinging from one end to the other moves
// by more than an int, which the writer and the reader must wrap alike (under the sanitizers the
// overflow stopped the recording).
TEST(ReplayDamage, APartFlungFromOneSaturatedEndToTheOtherReadsBackSaturated) {
  const float xs[] = {0, 8e6f, -8e6f, -8e6f, 8e6f, 8e6f, 1};
  engine::DrawTrackWriter writer;
  for (float x : xs) {
    engine::DrawFrame f;
    f.items.push_back(engine::SpriteDraw{.position = {x, 0}});
    writer.Frame(f);
  }
  engine::DrawTrackReader reader;
  ASSERT_TRUE(reader.Open(writer.bytes()));
  const float end = 1e9f / 128;  // the largest position kept, in units
  const float want[] = {0, end, -end, -end, end, end, 1};
  for (int64_t n = 0; n < reader.frames(); ++n) {
    ASSERT_EQ(reader.Get(n).items.size(), 1u);
    EXPECT_FLOAT_EQ(reader.Get(n).items[0].position.x, want[n]) << n;
  }
}

}  // namespace
