// Rounding and float-to-integer conversions that never overflow.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Math.h"

namespace {

namespace Mathf = engine::Mathf;

// One input with the result expected from each conversion: 2.51 rounds to 3 but truncates to 2.
struct RoundCase {
  double value;
  int rounded;
  int truncated;
};

// GoogleTest finds this overload through the argument's type and uses it to show the failing input
// as a number instead of raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value; }

class Rounding : public testing::TestWithParam<RoundCase> {};

// A half goes to the even side, so 1.5 and 2.5 both round to 2, while truncation drops the
// fraction towards zero: -2.7 gives -2.
TEST_P(Rounding, HalvesGoToTheEvenNeighbourAndHugeValuesSaturate) {
  const RoundCase c = GetParam();
  EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded);
  EXPECT_EQ(Mathf::TruncToInt(c.value), c.truncated);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The values cover halves of both signs, a fraction just above the largest int, values far outside
// the range, both infinities, and NaN, which must give 0.
INSTANTIATE_TEST_SUITE_P(
    Values, Rounding,
    testing::Values(RoundCase{0.5, 0, 0}, RoundCase{1.5, 2, 1}, RoundCase{2.5, 2, 2},
                    RoundCase{-0.5, 0, 0}, RoundCase{-1.5, -2, -1}, RoundCase{-2.7, -3, -2},
                    RoundCase{2.51, 3, 2}, RoundCase{2147483647.4, kMax, kMax},
                    RoundCase{3e9, kMax, kMax}, RoundCase{-3e9, kMin, kMin},
                    RoundCase{1e300, kMax, kMax}, RoundCase{-1e300, kMin, kMin},
                    RoundCase{kInf, kMax, kMax}, RoundCase{-kInf, kMin, kMin},
                    RoundCase{std::numeric_limits<double>::quiet_NaN(), 0, 0}));

TEST(Mathf, SaturatingCastCoversOtherIntegerTypes) {
  EXPECT_EQ(Mathf::SaturatingCast<int64_t>(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Mathf::SaturatingCast<int64_t>(-1e30), std::numeric_limits<int64_t>::min());
  // The largest double below 2^63 still fits and converts exactly.
  EXPECT_EQ(Mathf::SaturatingCast<int64_t>(9223372036854774784.0), 9223372036854774784);
  // Negative input stops at 0 for an unsigned type instead of wrapping around.
  EXPECT_EQ(Mathf::SaturatingCast<uint32_t>(-5.0), 0u);
  EXPECT_EQ(Mathf::SaturatingCast<uint32_t>(5e9), std::numeric_limits<uint32_t>::max());
  EXPECT_EQ(Mathf::SaturatingCast<int16_t>(40000.0), 32767);
  // The input is a float here, and 1e19 lies above the int64_t maximum of about 9.22e18.
  EXPECT_EQ(Mathf::RoundToInt<int64_t>(1e19f), std::numeric_limits<int64_t>::max());
  // Compiles only while SaturatingCast can be evaluated at compile time.
  static_assert(Mathf::SaturatingCast<int>(1e12) == kMax);
}

TEST(Mathf, AnglesAndInterpolation) {
  // Takes the short way round: from 350 up through 360 to 10 is +20, and the reverse is -20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10) << "Lerp clamps t";
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // Moves by at most 3 and never passes the target: 0 goes to 3, but 9 stops at 10 rather than 12.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
}

}  // namespace
