/*
 * Checks the number-to-text helpers against known values: halves round away from zero, and short
 * texts are padded on the left.
 */
#include "ui/format.h"

#include <gtest/gtest.h>

namespace {

struct Fixed {
  double value;
  int decimals, width;
  const char* text;
};

TEST(FormatFixed, RoundsHalvesAwayFromZero) {
  // 2.675 is stored slightly below the half, so rounding the exact double would give 2.67. -0.04
  // rounds to zero and must lose its sign, and 123.4 is wider than its width of 3 but is not cut.
  const Fixed cases[] = {
      {3.25, 1, 0, "3.3"},       {3.35, 1, 0, "3.4"},    {2.675, 2, 0, "2.68"},
      {0.5, 0, 0, "1"},          {2.5, 0, 0, "3"},       {-2.5, 0, 0, "-3"},
      {-0.12, 1, 0, "-0.1"},     {-0.04, 1, 0, "0.0"},   {20.0, 1, 0, "20.0"},
      {100.0, 1, 0, "100.0"},    {9.96, 1, 0, "10.0"},   {0.005, 2, 0, "0.01"},
      {3.14159, 2, 6, "  3.14"}, {123.4, 1, 3, "123.4"},
  };
  for (const Fixed& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.width), c.text)
        << c.value << " with " << c.decimals << " decimals";
  }
}

TEST(RoundToWhole, WeighsHalfPoundsUp) {
  EXPECT_EQ(RoundToWhole(0.5), 1);
  EXPECT_EQ(RoundToWhole(1.49), 1);
  EXPECT_EQ(RoundToWhole(4.5), 5);
  EXPECT_EQ(RoundToWhole(-1.5), -2);
  EXPECT_DOUBLE_EQ(RoundHalfAway(1.005, 2), 1.01);
}

TEST(IntText, PadsOnTheLeft) {
  EXPECT_EQ(IntText(-11, 2), "-11");
  EXPECT_EQ(IntText(5, 2), " 5");
  EXPECT_EQ(IntText(-3), "-3");
}

}  // namespace
