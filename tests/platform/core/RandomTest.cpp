// The one seeded source of randomness.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/core/Random.h"

namespace {

using engine::Random;

// The state is shared by the whole program, so InitState must restart it completely, whatever was
// drawn before.
TEST(Random, SameSeedSameSequence) {
  std::vector<uint64_t> first, second;
  Random::InitState(42);
  for (int i = 0; i < 16; ++i) first.push_back(Random::NextBits());
  Random::InitState(42);
  for (int i = 0; i < 16; ++i) second.push_back(Random::NextBits());
  EXPECT_EQ(first, second);
  Random::InitState(43);
  EXPECT_NE(Random::NextBits(), first[0]);
}

TEST(Random, IntegerRangeIsHalfOpen) {
  Random::InitState(7);
  std::set<int> seen;
  // With three possible results, 1000 draws are ample to see each one, and the fixed seed makes
  // the outcome repeatable.
  for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its start";
  EXPECT_EQ(Random::Range(5, 3), 5);
  for (int i = 0; i < 100; ++i) {
    // The span here is 4294967295, too wide for an int, so computing it as one would overflow.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(Random, FloatRangeIsClosed) {
  Random::InitState(9);
  // Started the wrong way round so that the first draw, between 0.1 and 0.7, replaces both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    float v = Random::Range(0.1f, 0.7f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.7f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  // 20000 draws must come within 0.01 of either end.
  EXPECT_LT(lo, 0.11f);
  EXPECT_GT(hi, 0.69f);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  // Reversed bounds are accepted and still give a value between the two.
  float reversed = Random::Range(3.0f, 1.0f);
  EXPECT_GE(reversed, 1.0f);
  EXPECT_LE(reversed, 3.0f);
}

}  // namespace
