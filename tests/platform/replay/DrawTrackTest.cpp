// The state stream gives back what was drawn, frame by frame, whichever way the reader moves.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/replay/DrawTrack.h"

namespace {

using engine::DrawFrame;
using engine::SpriteDraw;

// A world of still blocks, a tumbling part that moves only on some frames (physics steps
// slower than frames), and a stream of puffs that appear, drift, fade and die.
DrawFrame MakeFrame(int n, const engine::Sprite* block, const engine::Sprite* puff) {
  // Frames depend on n alone, so the same number gives the same picture. Each item pushed gets an
  // entry in coarse at the same index, which ExpectNear uses to choose its tolerance.
  DrawFrame f;
  f.unscaledDelta = 1 / 60.0f;
  // From frame 101 on the game runs at a tenth of its speed while real time goes on as before, so
  // the two deltas differ.
  f.scaledDelta = n > 100 ? 0.1f / 60.0f : 1 / 60.0f;
  f.timeScale = n > 100 ? 0.1f : 1.0f;
  f.eye = {n * 0.05f, 1.0f};
  f.pixelsPerUnit = 72;
  f.score = n * 3;
  if (n % 40 == 7) f.marks.push_back(1);
  for (int i = 0; i < 20; ++i) {
    f.items.push_back(SpriteDraw{.sprite = block, .position = {i * 2.0f, 0}, .size = {2, 1}, .sortingOrder = 1});
    f.coarse.push_back(0);
  }
  // For n = 5 and n = 6 the step is 5, so the part stands still between them; at n = 7 it is 6 and
  // the part moves again.
  const int step = n - n / 6;  // five steps in six frames
  f.items.push_back(SpriteDraw{.sprite = block, .position = {step * 0.11f, 3 + std::sin(step * 0.1f)},
                               .size = {0.4f, 0.9f}, .rotation = step * 7.5f, .color = {1, 0.5f, 0.25f, 1},
                               .flipX = true, .sortingOrder = 5});
  f.coarse.push_back(0);
  // One puff for every third frame of the last thirty: frame 0 has one, frame 10 has four, and
  // from frame 30 on there are eleven. The item count therefore changes early in the track. Ages
  // run from 0 to 1, and a puff of age 1 is fully transparent.
  for (int p = std::max(0, n - 30); p <= n; p += 3) {
    const float age = (n - p) / 30.0f;
    f.items.push_back(SpriteDraw{.sprite = puff, .position = {p * 0.1f + age, age * age},
                                 .size = {0.2f + age, 0.2f + age}, .color = {1, 1, 1, 1 - age}, .sortingOrder = 3});
    f.coarse.push_back(1);
  }
  return f;
}

// The stream rounds its numbers, so positions, sizes, turns and alpha are compared within a
// tolerance that is wider for coarse items. Sprites, orders, flips, score and marks must match
// exactly.
void ExpectNear(const DrawFrame& want, const DrawFrame& got, int n) {
  SCOPED_TRACE("frame " + std::to_string(n));
  // The loop below indexes both lists by the same i, so a differing count has to stop here. The
  // assertion leaves this helper only; the caller goes on to its next frame.
  ASSERT_EQ(want.items.size(), got.items.size());
  EXPECT_NEAR(want.eye.x, got.eye.x, 0.01f);
  EXPECT_FLOAT_EQ(want.timeScale, got.timeScale);
  EXPECT_NEAR(want.scaledDelta, got.scaledDelta, 1e-5f);
  EXPECT_EQ(want.score, got.score);
  EXPECT_EQ(want.marks, got.marks);
  for (size_t i = 0; i < want.items.size(); ++i) {
    const float tol = want.coarse[i] ? 0.02f : 0.005f;
    const SpriteDraw& a = want.items[i];
    const SpriteDraw& b = got.items[i];
    EXPECT_EQ(a.sprite, b.sprite);
    EXPECT_EQ(a.sortingOrder, b.sortingOrder);
    EXPECT_NEAR(a.position.x, b.position.x, tol) << i;
    EXPECT_NEAR(a.position.y, b.position.y, tol) << i;
    EXPECT_NEAR(a.size.x, b.size.x, tol) << i;
    EXPECT_NEAR(a.rotation, b.rotation, want.coarse[i] ? 0.6f : 0.07f) << i;
    EXPECT_NEAR(a.color.a, b.color.a, want.coarse[i] ? 0.04f : 0.003f) << i;
    EXPECT_EQ(a.flipX, b.flipX);
  }
}

TEST(DrawTrack, PlaysBackEveryFrameForwardsBackwardsAndByJumps) {
  // The draws hold plain sprite pointers, so these references are kept until the last comparison.
  auto block = engine::Sprite::Create(engine::SpriteRecipe::Box({2, 1}, engine::Color::Hex(0x808080)));
  auto puff = engine::Sprite::Create(engine::SpriteRecipe::Circle(1, engine::Color::White()));
  engine::DrawTrackWriter writer;
  std::vector<DrawFrame> frames;
  for (int n = 0; n < 300; ++n) {
    frames.push_back(MakeFrame(n, block.get(), puff.get()));
    writer.Frame(frames.back());
  }
  engine::DrawTrackReader reader;
  ASSERT_TRUE(reader.Open(writer.bytes()));
  ASSERT_EQ(reader.frames(), 300);
  for (int n = 0; n < 300; ++n) ExpectNear(frames[n], reader.Get(n), n);
  // Backwards in strides of seven, from 299 down to 5, so the reader cannot rely on having just
  // read the frame before.
  for (int n = 299; n >= 0; n -= 7) ExpectNear(frames[n], reader.Get(n), n);
  // Long jumps both ways, three single steps back, then the last and the first frame.
  for (int n : {250, 3, 121, 120, 119, 299, 0}) ExpectNear(frames[n], reader.Get(n), n);
  // A still world costs about a byte an item a frame, before compression.
  engine::DrawTrackWriter still;
  for (int n = 0; n < 300; ++n) {
    DrawFrame f = frames[0];
    // Frame 0 holds 22 items; the first twenty are the still blocks, and the tumbling part and the
    // puff are cut off. The coarse list is cut to the same length.
    f.items.resize(20);
    f.coarse.resize(20);
    still.Frame(f);
  }
  // Twenty items at about a byte each leave six bytes a frame for everything else in the stream.
  EXPECT_LT(still.size(), 300u * 26u);
}

TEST(DrawTrack, ASpriteFirstDrawnJustBeforeAKeyframePlaysBack) {
  // The keyframe forgets what each sprite drew a frame ago, the newcomer's too.
  auto block = engine::Sprite::Create(engine::SpriteRecipe::Box({2, 1}, engine::Color::Hex(0x808080)));
  std::vector<engine::SpriteRef> newcomers;
  for (int i = 0; i < 8; ++i) newcomers.push_back(engine::Sprite::Create(engine::SpriteRecipe::Circle(0.5f + i, engine::Color::White())));
  engine::DrawTrackWriter writer;
  std::vector<DrawFrame> frames;
  // The newcomers show up in the last frame before a keyframe, and the track goes on for two more
  // frames: the keyframe and the one after it.
  const int first = engine::DrawTrackWriter::kKeyframeEvery - 1;
  for (int n = 0; n <= first + 2; ++n) {
    // The block stands in for the puff too, so the circles are the only sprites that are new at
    // that point.
    frames.push_back(MakeFrame(n, block.get(), block.get()));
    if (n >= first)
      for (size_t i = 0; i < newcomers.size(); ++i) {
        frames.back().items.push_back(SpriteDraw{.sprite = newcomers[i].get(), .position = {i * 1.0f, 5}, .size = {1, 1}});
        frames.back().coarse.push_back(0);
      }
    writer.Frame(frames.back());
  }
  engine::DrawTrackReader reader;
  ASSERT_TRUE(reader.Open(writer.bytes()));
  // Starts one frame before the newcomers appear, then crosses the keyframe.
  for (int n = first - 1; n <= first + 2; ++n) ExpectNear(frames[n], reader.Get(n), n);
}

TEST(DrawTrack, RefusesADamagedStream) {
  auto block = engine::Sprite::Create(engine::SpriteRecipe::Box({2, 1}, engine::Color::Hex(0x808080)));
  engine::DrawTrackWriter writer;
  for (int n = 0; n < 10; ++n) writer.Frame(MakeFrame(n, block.get(), block.get()));
  // Half of a valid stream: its beginning is intact, so the missing end is what Open has to
  // notice.
  std::vector<uint8_t> cut(writer.bytes().begin(), writer.bytes().begin() + static_cast<long>(writer.size() / 2));
  engine::DrawTrackReader reader;
  EXPECT_FALSE(reader.Open(cut));
  std::vector<uint8_t> junk(200, 0xFF);
  EXPECT_FALSE(reader.Open(junk));
}

}  // namespace
