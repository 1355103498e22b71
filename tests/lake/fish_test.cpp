// Stocking the lake: which cells hold fish, how many, and the traits of each.
#include "lake/fish.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/clock.h"
#include "tests/ui/scripted_screen.h"

namespace {

struct Depth {
  int c, r, feet;
};

class StockingTest : public ScriptedScreen {
 protected:
  static void SetDepths(const std::vector<Depth>& depths) {
    gs.depth = Grid{};
    for (const Depth& d : depths) gs.depth.at(d.c, d.r) = static_cast<std::uint8_t>(d.feet);
  }
  // Each day is stocked at another moment, so the clock seeds it differently.
  static void NextDay() {
    clk::Delay(7);
    StockLake();
  }
};

// The counts a probed cell takes over many days: never more than `most`, and `most` seen.
TEST_F(StockingTest, WhichCellsHoldFish) {
  struct Case {
    const char* what;
    std::vector<Depth> depths;  // the probe is the first cell
    int most;
  } cases[] = {
      {"land", {{10, 10, 0}}, 0},
      {"one foot", {{10, 10, 1}, {10, 11, 20}}, 0},
      {"two feet", {{10, 10, 2}}, 3},
      {"four feet", {{10, 10, 4}}, 3},
      {"deep, neighbours 6..14",
       {{10, 10, 10}, {10, 9, 6}, {10, 11, 14}, {9, 10, 14}, {11, 10, 14}},
       0},
      {"deep, one neighbour 15",
       {{10, 10, 10}, {10, 9, 6}, {10, 11, 14}, {9, 10, 14}, {11, 10, 15}},
       2},
      {"drop-off of exactly 5 feet", {{10, 10, 5}, {9, 10, 10}}, 2},
      {"drop-off of 4 feet", {{10, 10, 5}, {10, 9, 9}, {10, 11, 9}, {9, 10, 9}, {11, 10, 9}}, 0},
      {"diagonal drop-off does not count", {{10, 10, 5}, {11, 11, 30}}, 0},
      {"corner with a deep neighbour", {{0, 0, 5}, {1, 0, 10}}, 2},
      {"east edge: column 75 is no lake", {{74, 10, 5}, {75, 10, 20}}, 0},
      {"north edge: no row above row 0", {{5, 0, 5}, {4, 29, 20}}, 0},
      {"south edge: no row below row 29", {{0, 29, 5}, {1, 0, 20}}, 0},
  };
  for (const Case& c : cases) {
    SetDepths(c.depths);
    const Depth probe = c.depths.front();
    std::array<int, 4> seen{};
    for (int day = 0; day < 150; ++day) {
      NextDay();
      ++seen.at(gs.fishCount.at(probe.c, probe.r));
    }
    for (int n = c.most + 1; n <= 3; ++n) EXPECT_EQ(seen[n], 0) << c.what << ": count " << n;
    for (int n = 0; n <= c.most; ++n) EXPECT_GT(seen[n], 0) << c.what << ": count " << n;
  }
}

// A lake of 2250 shallow cells: counts spread evenly over 0..3.
TEST_F(StockingTest, ShallowCountsSpreadEvenly) {
  for (int c = 0; c < kLakeColumns; ++c) {
    for (int r = 0; r < kLakeRows; ++r) gs.depth.at(c, r) = 3;
  }
  std::array<int, 4> seen{};
  for (int day = 0; day < 4; ++day) {
    NextDay();
    for (int c = 0; c < kLakeColumns; ++c) {
      for (int r = 0; r < kLakeRows; ++r) ++seen.at(gs.fishCount.at(c, r));
    }
  }
  for (int n = 0; n <= 3; ++n) EXPECT_NEAR(seen[n], 2250, 160) << n;
}

// A chequerboard of 5 and 10 feet: the shallower squares sit beside drop-offs of exactly 5
// feet and hold 0..2 fish evenly; the deeper ones never hold any.
TEST_F(StockingTest, DropOffCountsSpreadEvenly) {
  for (int c = 0; c < kLakeColumns; ++c) {
    for (int r = 0; r < kLakeRows; ++r) gs.depth.at(c, r) = (c + r) % 2 == 0 ? 5 : 10;
  }
  std::array<int, 4> shallow{};
  int deepWithFish = 0;
  for (int day = 0; day < 4; ++day) {
    NextDay();
    for (int c = 0; c < kLakeColumns; ++c) {
      for (int r = 0; r < kLakeRows; ++r) {
        if ((c + r) % 2 == 0) {
          ++shallow.at(gs.fishCount.at(c, r));
        } else {
          deepWithFish += gs.fishCount.at(c, r) > 0 ? 1 : 0;
        }
      }
    }
  }
  EXPECT_EQ(deepWithFish, 0);
  EXPECT_EQ(shallow[3], 0);
  for (int n = 0; n <= 2; ++n) EXPECT_NEAR(shallow[n], 1500, 130) << n;
}

// Every fish gets its four traits in range; empty slots keep nothing from the day before.
TEST_F(StockingTest, EveryFishHasItsTraitsAndEmptySlotsAreClear) {
  for (int c = 0; c < kLakeColumns; ++c) {
    for (int r = 0; r < kLakeRows; ++r) gs.depth.at(c, r) = 2;
  }
  gs.fishWeight = 4.5;
  std::array<std::array<int, 29>, 4> seen{};  // A, B, C, D
  for (int day = 0; day < 3; ++day) {
    NextDay();
    for (int c = 0; c < kLakeColumns; ++c) {
      for (int r = 0; r < kLakeRows; ++r) {
        for (int k = 0; k < 3; ++k) {
          const int a = gs.fishAggression.at(c, r, k), b = gs.fishColour.at(c, r, k);
          const int cc = gs.fishDrawer.at(c, r, k), d = gs.fishLure.at(c, r, k);
          if (k >= gs.fishCount.at(c, r)) {
            EXPECT_EQ(a + b + cc + d, 0) << c << "," << r << " slot " << k;
            continue;
          }
          ASSERT_TRUE(a >= 1 && a <= 10) << a;
          ASSERT_TRUE(b >= 1 && b <= 25) << b;
          ASSERT_TRUE(cc >= 1 && cc <= 6) << cc;
          ASSERT_TRUE(d >= 1 && d <= 28) << d;
          ++seen[0][a], ++seen[1][b], ++seen[2][cc], ++seen[3][d];
        }
      }
    }
  }
  EXPECT_EQ(gs.fishWeight, 0.0);
  const int highest[] = {10, 25, 6, 28};
  for (int t = 0; t < 4; ++t) {
    for (int v = 1; v <= highest[t]; ++v)
      EXPECT_GT(seen[t][v], 0) << "trait " << t << " value " << v;
  }
}

}  // namespace
