// Bars, rectangles, lines and elliptical arcs, pixel by pixel.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "tests/platform/core/gfx_fixture.h"

using namespace gfx;

TEST_F(Gfx, BarFillsItsCornersInclusiveWithTheFillStyle) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;  // as given, in any order
    int pattern, colour;
  };
  const Case cases[] = {
      {"solid", 10, 20, 30, 25, kSolidFill, 4},
      {"corners swapped", 30, 25, 10, 20, kSolidFill, 4},
      {"one pixel", 10, 20, 10, 20, kSolidFill, 2},
      {"close dots", 8, 16, 31, 31, kCloseDotFill, 9},
  };
  for (const Case& c : cases) {
    InitGraph(kEga, kEgaHiMode);
    SetFillStyle(c.pattern, c.colour);
    Bar(c.x1, c.y1, c.x2, c.y2);
    int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
    int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
    for (int y = top - 1; y <= bottom + 1; ++y)
      for (int x = left - 1; x <= right + 1; ++x) {
        bool inside = x >= left && x <= right && y >= top && y <= bottom;
        bool on = c.pattern == kSolidFill || CloseDotBit(x, y);
        ASSERT_EQ(At(x, y), inside && on ? c.colour : 0) << c.name << " at " << x << "," << y;
      }
  }
}

TEST_F(Gfx, BarPaintsEmptyFillAndPatternGapsInTheBackgroundAndDrawsNoOutline) {
  Scribble();
  SetColor(14);
  SetFillStyle(kEmptyFill, 14);
  Bar(0, 0, 9, 9);
  SetFillStyle(kWideDotFill, 14);
  Bar(16, 0, 35, 7);
  for (int y = 0; y <= 9; ++y)
    for (int x = 0; x <= 9; ++x) ASSERT_EQ(At(x, y), 0);
  EXPECT_EQ(At(16, 0), 14);  // bit 7 of row 0, the pattern aligned to the screen
  EXPECT_EQ(At(17, 0), 0);
  EXPECT_EQ(At(24, 0), 14);
  EXPECT_EQ(At(16, 1), 0);
  EXPECT_EQ(At(20, 2), 14);
  EXPECT_EQ(At(35, 7), 0) << "no outline";
}

TEST_F(Gfx, RectangleOutlinesItsInclusiveCornersOnly) {
  SetColor(12);
  Rectangle(10, 10, 20, 15);
  for (int y = 9; y <= 16; ++y)
    for (int x = 9; x <= 21; ++x) {
      bool edge = (x == 10 || x == 20) && y >= 10 && y <= 15;
      edge = edge || ((y == 10 || y == 15) && x >= 10 && x <= 20);
      ASSERT_EQ(At(x, y), edge ? 12 : 0) << x << "," << y;
    }
}

TEST_F(Gfx, RectangleDrawnTwiceInXorModeLeavesNoTrace) {
  Scribble();
  std::vector<std::uint8_t> before(PagePixels(0), PagePixels(0) + kWidth * kHeight);
  SetWriteMode(kXorPut);
  SetColor(15);
  for (int thickness : {kNormWidth, kThickWidth}) {
    SetLineStyle(kSolidLn, 0, thickness);
    Rectangle(30, 30, 90, 60);
    EXPECT_NE(At(30, 30), before[30 * kWidth + 30]);
    Rectangle(30, 30, 90, 60);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), PagePixels(0))) << thickness;
  }
}

TEST_F(Gfx, LinesIncludeBothEndsAndOnePixelPerStepOfTheLongerAxis) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{5, 5, 40, 5},  {40, 5, 5, 5},   {7, 3, 7, 30},
                        {0, 0, 30, 10}, {30, 40, 20, 0}, {10, 10, 10, 10}};
  for (const Case& c : cases) {
    InitGraph(kEga, kEgaHiMode);
    SetColor(3);
    Line(c.x1, c.y1, c.x2, c.y2);
    auto lit = Lit();
    int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(lit.size(), std::size_t(steps + 1)) << c.x1 << "," << c.y1;
    EXPECT_TRUE(lit.count({c.x1, c.y1}) && lit.count({c.x2, c.y2}));
    for (auto [x, y] : lit) {  // every pixel within half a pixel of the ideal line
      double cross = double(x - c.x1) * (c.y2 - c.y1) - double(y - c.y1) * (c.x2 - c.x1);
      EXPECT_LE(std::abs(cross), 0.5 * steps + 1e-9) << x << "," << y;
    }
  }
}

TEST_F(Gfx, LineStylesRepeatTheirSixteenBitPattern) {
  struct Case {
    int style;
    unsigned pattern;
    std::uint16_t bits;
  };
  for (Case c :
       {Case{kDottedLn, 0, 0xCCCC}, Case{kDashedLn, 0, 0xF8F8}, Case{kUserBitLn, 0x8001, 0x8001}}) {
    InitGraph(kEga, kEgaHiMode);
    SetColor(9);
    SetLineStyle(c.style, c.pattern, kNormWidth);
    Line(0, 0, 47, 0);
    for (int x = 0; x < 48; ++x)
      ASSERT_EQ(At(x, 0), (c.bits >> (15 - x % 16) & 1) ? 9 : 0) << c.style << " at " << x;
  }
}

TEST_F(Gfx, ThickLinesAreThreePixelsAcrossTheirLongerAxis) {
  SetColor(2);
  SetLineStyle(kSolidLn, 0, kThickWidth);
  Line(10, 10, 30, 12);    // wider than tall: rows above and below
  Line(100, 10, 101, 40);  // taller than wide: columns left and right
  EXPECT_EQ(At(10, 9), 2);
  EXPECT_EQ(At(10, 11), 2);
  EXPECT_EQ(At(10, 12), 0);
  EXPECT_EQ(At(99, 10), 2);
  EXPECT_EQ(At(101, 10), 2);
  EXPECT_EQ(At(102, 10), 0);
}

TEST_F(Gfx, LineToDrawsFromTheCurrentPositionAndMovesIt) {
  SetViewPort(50, 50, 200, 200, true);
  SetColor(5);
  MoveTo(0, 0);
  LineTo(10, 0);
  LineTo(10, 10);
  EXPECT_EQ(GetX(), 10);
  EXPECT_EQ(GetY(), 10);
  EXPECT_EQ(At(50, 50), 5);
  EXPECT_EQ(At(60, 50), 5);
  EXPECT_EQ(At(60, 60), 5);
  Line(0, 20, 5, 20);
  EXPECT_EQ(GetX(), 10) << "Line leaves the current position";
}

TEST_F(Gfx, XorLineDrawnTwiceRestoresTheScreen) {
  Scribble();
  std::vector<std::uint8_t> before(PagePixels(0), PagePixels(0) + kWidth * kHeight);
  SetWriteMode(kXorPut);
  SetColor(15);
  Line(3, 7, 300, 211);
  EXPECT_EQ(At(3, 7), before[7 * kWidth + 3] ^ 15);
  Line(3, 7, 300, 211);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), PagePixels(0)));
}

TEST_F(Gfx, EllipseArcsRunCounterClockwiseFromThreeOClock) {
  struct Case {
    const char* name;
    int start, end;
    // which of right (0), top (90), left (180) and bottom (270) extremes the arc holds
    bool right, top, left, bottom;
    int minDy, maxDy, minDx, maxDx;  // the arc's extent around the centre
  };
  const int rx = 20, ry = 12;
  const Case cases[] = {
      {"full", 0, 360, true, true, true, true, -ry, ry, -rx, rx},
      {"upper half", 0, 180, true, true, true, false, -ry, 0, -rx, rx},
      {"first quarter", 0, 90, true, true, false, false, -ry, 0, 0, rx},
      {"lower half", 180, 360, true, false, true, true, 0, ry, -rx, rx},
      {"through zero", 270, 90, true, true, false, true, -ry, ry, 0, rx},
  };
  const int cx = 100, cy = 100;
  for (const Case& c : cases) {
    InitGraph(kEga, kEgaHiMode);
    SetColor(4);
    Ellipse(cx, cy, c.start, c.end, rx, ry);
    auto lit = Lit();
    EXPECT_EQ(lit.count({cx + rx, cy}) == 1, c.right) << c.name;
    EXPECT_EQ(lit.count({cx, cy - ry}) == 1, c.top) << c.name;
    EXPECT_EQ(lit.count({cx - rx, cy}) == 1, c.left) << c.name;
    EXPECT_EQ(lit.count({cx, cy + ry}) == 1, c.bottom) << c.name;
    Box b = LitBox();
    EXPECT_EQ(b.y1 - cy, c.minDy) << c.name;
    EXPECT_EQ(b.y2 - cy, c.maxDy) << c.name;
    EXPECT_EQ(b.x1 - cx, c.minDx) << c.name;
    EXPECT_EQ(b.x2 - cx, c.maxDx) << c.name;
    for (auto [x, y] : lit) {  // on the ellipse, within a pixel
      double nx = double(x - cx) / rx, ny = double(y - cy) / ry;
      double r = std::sqrt(nx * nx + ny * ny);
      EXPECT_NEAR(r, 1.0, 1.0 / ry) << c.name << " " << x << "," << y;
    }
  }
}

TEST_F(Gfx, FullEllipseIsAClosedSymmetricOutline) {
  SetColor(14);
  Ellipse(200, 100, 0, 360, 31, 9);
  auto lit = Lit();
  for (auto [x, y] : lit) {
    EXPECT_TRUE(lit.count({400 - x, y}) && lit.count({x, 200 - y})) << x << "," << y;
    // closed: every pixel touches at least two others, diagonals included
    int neighbours = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && lit.count({x + dx, y + dy});
    EXPECT_GE(neighbours, 2) << x << "," << y;
  }
}

TEST_F(Gfx, SmallArchOfTheDepthFinderFish) {
  // Half-ellipses of radius 4 across and 5 and 4 up, standing on the centre row.
  SetColor(4);
  Ellipse(30, 30, 0, 180, 4, 5);
  Ellipse(30, 30, 0, 180, 4, 4);
  Box b = LitBox();
  EXPECT_EQ(b.x1, 26);
  EXPECT_EQ(b.x2, 34);
  EXPECT_EQ(b.y1, 25);
  EXPECT_EQ(b.y2, 30);
  EXPECT_EQ(At(26, 30), 4);
  EXPECT_EQ(At(34, 30), 4);
}
