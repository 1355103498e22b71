/*
 * Checks the text and whole-number forms of doubles and the padding of integers, mostly through
 * tables of value, decimals, width and expected text. The cases lean on values where binary
 * storage, huge magnitudes or non-finite input would upset a simple add-a-half-and-truncate.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

struct Fixed {
  double value;
  // The width is a minimum: short text is padded on the left, while 123.4 in width 3 keeps its
  // five characters.
  int decimals, width;
  const char* text;
};

TEST(FormatFixed, RoundsHalvesAwayFromZero) {
  // 2.675 is stored slightly below its decimal value, yet must give 2.68, so rounding has to
  // follow the decimal reading.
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

// A damaged value once printed as "-92233720368547758.-8" or ended the program: every
// double has its whole text, the sign only where the rounded value is below zero.
TEST(FormatFixed, WritesEveryValueWhole) {
  const Fixed cases[] = {
      {1e30, 2, 0, "1000000000000000019884624838656.00"},
      {-1.15e18, 1, 0, "-1150000000000000000.0"},
      {1e19, 1, 0, "10000000000000000000.0"},
      {9.2233720368547758e18, 2, 0, "9223372036854775808.00"},
      {4503599627370497.0, 1, 0, "4503599627370497.0"},
      {-1e-300, 2, 0, "0.00"},
      {-0.0, 1, 0, "0.0"},
      {kInfinity, 1, 0, "INF"},
      {-kInfinity, 2, 6, "  -INF"},
      {kNotANumber, 1, 5, "  NAN"},
  };
  for (const Fixed& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.width), c.text)
        << c.value << " with " << c.decimals << " decimals";
  }
  const std::string largest = FormatFixed(std::numeric_limits<double>::max(), 2);
  // The largest double has 309 digits before the point; the point and two decimals add 3.
  EXPECT_EQ(largest.size(), 309u + 3u);
  EXPECT_EQ(largest.substr(0, 6), "179769");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::max(), 1).substr(0, 4), "-179");
}

TEST(RoundToWhole, StopsAtTheEndsOfALong) {
  EXPECT_EQ(RoundToWhole(1e30), LONG_MAX);
  EXPECT_EQ(RoundToWhole(-1e30), LONG_MIN);
  EXPECT_EQ(RoundToWhole(kInfinity), LONG_MAX);
  // NaN has no nearest end to stop at, so it gives 0.
  EXPECT_EQ(RoundToWhole(kNotANumber), 0);
  // This is 2^52 + 1, where doubles are 1 apart: adding 0.5 would itself round up to ...498.
  EXPECT_EQ(RoundToWhole(4503599627370497.0), 4503599627370497L);
}

TEST(RoundToWhole, WeighsHalfPoundsUp) {
  EXPECT_EQ(RoundToWhole(0.5), 1);
  EXPECT_EQ(RoundToWhole(1.49), 1);
  EXPECT_EQ(RoundToWhole(4.5), 5);
  EXPECT_EQ(RoundToWhole(-1.5), -2);
  // 1.005 is also stored just below the half.
  EXPECT_DOUBLE_EQ(RoundHalfAway(1.005, 2), 1.01);
}

TEST(IntText, PadsOnTheLeft) {
  EXPECT_EQ(IntText(-11, 2), "-11");
  EXPECT_EQ(IntText(5, 2), " 5");
  EXPECT_EQ(IntText(-3), "-3");
}

}  // namespace
