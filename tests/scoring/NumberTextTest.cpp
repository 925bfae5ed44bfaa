/*
 * Pins down how measured floats become score board text and whole numbers, including ties and
 * values no int can hold.
 */
#include <gtest/gtest.h>

#include <limits>

#include "scoring/NumberText.h"

using game::NumberText;

TEST(NumberText, MeasurementsHaveNoTrailingZeros) {
  struct Case { float value; const char* text; };
  // The seven-digit value guards against exponent notation, and 0.1f against printing the float's
  // binary error.
  for (Case c : {Case{3.25f, "3.25"}, {12.0f, "12"}, {0.5f, "0.5"}, {3.26f, "3.26"},
                 {2.12f, "2.12"}, {0.0f, "0"}, {1234567.0f, "1234567"}, {0.1f, "0.1"}})
    EXPECT_EQ(NumberText::Measurement(c.value), c.text) << c.value;
}

TEST(NumberText, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case { float value; int rounded; };
  for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.51f, 3}, {0.49f, 0}, {326.0f, 326}})
    EXPECT_EQ(NumberText::RoundToInt(c.value), c.rounded) << c.value;
  // Converting infinity or NaN straight to int is undefined in C++, so the results are fixed here:
  // the largest int and 0.
  EXPECT_EQ(NumberText::RoundToInt(std::numeric_limits<float>::infinity()),
            std::numeric_limits<int>::max());
  EXPECT_EQ(NumberText::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(NumberText, AirTimeKeepsTwoDecimalsWithHalvesToEven) {
  EXPECT_EQ(NumberText::RoundToHundredths(2.125f), 2.12f);  // 212.5 goes to 212
  EXPECT_EQ(NumberText::RoundToHundredths(2.375f), 2.38f);  // 237.5 goes to 238
  EXPECT_EQ(NumberText::RoundToHundredths(3.2649f), 3.26f);
  EXPECT_EQ(NumberText::Measurement(NumberText::RoundToHundredths(2.125f)), "2.12");
}
