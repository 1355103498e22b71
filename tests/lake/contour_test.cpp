// The contour map: depth colours, the blinking boat and flag, and its cost in time.
#include "lake/contour.h"

#include "tests/lake/lake_fixture.h"
#include "ui/draw.h"

namespace {

TEST(ContourColours, FollowTheDepthBands) {
  struct {
    int depth, colour;
  } bands[] = {{0, 6}, {1, 11}, {3, 11}, {4, 3}, {6, 3}, {7, 2}, {9, 2}, {10, 9}, {14, 9}};
  for (auto b : bands) EXPECT_EQ(ContourColour(b.depth, 13), b.colour) << b.depth;
  // From 15 feet on a square keeps the colour of the square before it.
  for (int depth : {15, 20, 255}) EXPECT_EQ(ContourColour(depth, 13), 13) << depth;
}

class ContourMap : public LakeTest {
 protected:
  void SetUp() override {
    LakeTest::SetUp();
    gs.lakeName = "MIRROR LAKE";
    for (int c = 0; c < kLakeColumns; ++c)
      for (int r = 0; r < kLakeRows; ++r)
        gs.depth.at(c, r) = static_cast<std::uint8_t>(c < 10 ? 0 : c < 20 ? 2 : 16);
    gs.depth.at(20, 5) = 8;  // the deep water after it takes its green
    gs.boatColumn = 30;
    gs.boatRow = 12;
    gs.weighInColumn = 31;
    gs.weighInRow = 12;
    FillBox(0, 0, 639, 349, 4);
    before_ = Page();
  }
  // The middle pixel of a cell's square, drawn at (10 + 4c, 15 + 4r) .. (14 + 4c, 19 + 4r).
  static int Square(const std::vector<std::uint8_t>& page, int c, int r) {
    return PixelOf(page, 12 + 4 * c, 17 + 4 * r);
  }
  std::vector<std::uint8_t> before_;
};

TEST_F(ContourMap, ShowsTheLakeByDepthUntilAKeyAndCostsFifteenSeconds) {
  Type("{WAIT 300}{SHOT map}m");
  ShowContourMap();
  ASSERT_EQ(shots.count("map"), 1u);
  const auto& map = shots["map"];
  EXPECT_EQ(Square(map, 0, 0), 6);
  EXPECT_EQ(Square(map, 15, 3), 11);
  EXPECT_EQ(Square(map, 20, 5), 2);
  EXPECT_EQ(Square(map, 21, 5), 2);   // deep: the colour of the square before it
  EXPECT_EQ(Square(map, 20, 6), 11);  // deep: the colour of the square before it
  EXPECT_EQ(Square(map, 29, 12), 11);
  EXPECT_EQ(PixelOf(map, 5, 100), 0);   // the panel's fill
  EXPECT_EQ(PixelOf(map, 8, 100), 14);  // its frame
  // While the map waits for the key, the boat and the flag blink: between two lit
  // phases their squares are dark.
  EXPECT_EQ(Square(map, 30, 12), 0);
  EXPECT_EQ(Square(map, 31, 12), 0);
  const DrawnText* title = FindText("Contour Map of MIRROR LAKE");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->colour, 15);
  EXPECT_NE(FindText("Press any key to continue..."), nullptr);
  // The key that ended the map is thrown away, and the screen is as it was but for the
  // TIME field the charge redraws.
  EXPECT_EQ(gs.lastKey, 0);
  const auto after = Page();
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x) {
      if (y <= 15 && x >= 153 && x <= 207) continue;  // the TIME field
      ASSERT_EQ(PixelOf(after, x, y), PixelOf(before_, x, y)) << x << "," << y;
    }
  EXPECT_EQ(gfx::GetViewSettings().x1, 0);
  EXPECT_EQ(gs.elapsedSeconds, 15);
}

}  // namespace
