// Flood fill: the region is found first, then painted with the fill style.

#include "tests/platform/core/gfx_fixture.h"

using namespace gfx;

class FloodFillTest : public Gfx {
 protected:
  // A box outlined in the border colour 9 from (20, 20) to (60, 50), a stray pixel of 9
  // inside it, and other colours around, which the fill paints over.
  void SetUp() override {
    Gfx::SetUp();
    SetFillStyle(kSolidFill, 6);
    Bar(0, 0, 100, 100);
    SetColor(9);
    Rectangle(20, 20, 60, 50);
    PutPixel(40, 35, 9);
  }
  static bool Inside(int x, int y) { return x > 20 && x < 60 && y > 20 && y < 50; }
};

TEST_F(FloodFillTest, SolidFillPaintsTheBoundedRegionOnly) {
  SetFillStyle(kSolidFill, 14);
  FloodFill(30, 30, 9);
  for (int y = 15; y <= 55; ++y)
    for (int x = 15; x <= 65; ++x) {
      bool onBox = (x >= 20 && x <= 60 && y >= 20 && y <= 50) && !Inside(x, y);
      bool stray = x == 40 && y == 35;
      int expected = stray || onBox ? 9 : Inside(x, y) ? 14 : 6;
      ASSERT_EQ(At(x, y), expected) << x << "," << y;
    }
  EXPECT_EQ(At(10, 10), 6);
  EXPECT_EQ(At(20, 20), 9);
}

TEST_F(FloodFillTest, PatternInTheBordersOwnColourFillsTheWholeRegion) {
  // Painting as it goes would stop at its own first dots; the region is found first.
  SetFillStyle(kCloseDotFill, 9);
  FloodFill(45, 45, 9);
  for (int y = 21; y <= 49; ++y)
    for (int x = 21; x <= 59; ++x) {
      if (x == 40 && y == 35) continue;
      ASSERT_EQ(At(x, y), CloseDotBit(x, y) ? 9 : 0) << x << "," << y;
    }
  EXPECT_EQ(At(10, 10), 6);
}

TEST_F(FloodFillTest, RegionSpreadsThroughAGapButNotAcrossADiagonal) {
  SetColor(6);
  PutPixel(60, 30, 6);  // a gap in the right side
  SetFillStyle(kSolidFill, 14);
  FloodFill(30, 30, 9);
  EXPECT_EQ(At(80, 80), 14) << "leaks through the gap";

  InitGraph(kEga, kEgaHiMode);
  SetColor(9);
  Line(0, 10, 10, 0);  // a diagonal wall closes the corner for a 4-connected region
  SetFillStyle(kSolidFill, 14);
  FloodFill(1, 1, 9);
  EXPECT_EQ(At(1, 1), 14);
  EXPECT_EQ(At(9, 9), 0);
}

TEST_F(FloodFillTest, SeedOnTheBorderPaintsNothing) {
  SetFillStyle(kSolidFill, 14);
  FloodFill(20, 30, 9);
  EXPECT_EQ(At(30, 30), 6);
  EXPECT_EQ(At(20, 30), 9);
}

TEST_F(FloodFillTest, FillStaysInsideTheViewportEvenWithoutClipping) {
  for (bool clip : {true, false}) {
    SetViewPort(30, 30, 50, 45, clip);
    SetFillStyle(kSolidFill, 2 + clip);
    FloodFill(5, 5, 9);  // relative to the viewport: screen (35, 35)
    EXPECT_EQ(At(30, 30), 2 + clip);
    EXPECT_EQ(At(50, 45), 2 + clip);
    EXPECT_EQ(At(29, 30), 6);
    EXPECT_EQ(At(51, 45), 6);
    EXPECT_EQ(At(30, 46), 6);
  }
}
