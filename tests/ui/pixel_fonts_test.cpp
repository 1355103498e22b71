#include "ui/pixel_fonts.h"

#include <string>
#include <vector>

#include "tests/ui/scripted_screen.h"

namespace {

using PixelFontTest = ScriptedScreen;

// Draws rows of a glyph picture ('#' set) and compares them with the screen at (x, top).
void ExpectPicture(int x, int top, const std::vector<std::string>& rows, int colour) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const int want = rows[r][c] == '#' ? colour : 0;
      EXPECT_EQ(gfx::GetPixel(x + static_cast<int>(c), top + static_cast<int>(r)), want)
          << "pixel " << c << "," << r << " of the glyph at " << x;
    }
  }
}

TEST_F(PixelFontTest, SmallTextUpperCasesAndPlacesCellsSixApartAboveTheBaseline) {
  SmallText(10, 20, 14, "a-b");
  ExpectPicture(10, 15, {"..#...", ".#.#..", "#...#.", "#####.", "#...#.", "......"}, 14);
  ExpectPicture(16, 15, {"......", "......", "#####.", "......", "......"}, 14);
  ExpectPicture(22, 15, {"####.", "#...#", "####.", "#...#", "####."}, 14);
  EXPECT_EQ(texts.back().font, "small");
  EXPECT_EQ(texts.back().text, "a-b");
}

TEST_F(PixelFontTest, SmallTextSkipsBlanksAndLeavesTheBackground) {
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(0, 0, 40, 30);
  SmallText(10, 20, 1, " !");
  for (int x = 10; x < 16; ++x) EXPECT_EQ(Pixel(x, 17), 7);  // the blank's cell untouched
  EXPECT_EQ(Pixel(18, 15), 1);  // '!' starts in the second cell: 04 is the middle pixel
  EXPECT_EQ(Pixel(18, 18), 7);
  EXPECT_EQ(Pixel(17, 15), 7);
}

TEST_F(PixelFontTest, DigitTextPlacesCellsFourteenApartEndingOnTheBaseline) {
  DigitText(100, 40, 4, "1:");
  // '1' is a thin right-hand segment: rows 001 003 ... in ten-bit words.
  EXPECT_EQ(Pixel(109, 27), 4);  // row 1, 001: the rightmost pixel
  EXPECT_EQ(Pixel(108, 27), 0);
  EXPECT_EQ(Pixel(108, 28), 4);  // row 2, 003
  EXPECT_EQ(Pixel(109, 40), 4);  // row 14 lies on the baseline
  EXPECT_EQ(Pixel(109, 41), 0);
  // ':' in the next cell: 180 in rows 3, 4, 12, 13 is the second and third pixels.
  for (int y : {29, 30, 38, 39}) {
    EXPECT_EQ(Pixel(114, y), 0) << y;
    EXPECT_EQ(Pixel(115, y), 4) << y;
    EXPECT_EQ(Pixel(116, y), 4) << y;
    EXPECT_EQ(Pixel(117, y), 0) << y;
  }
  EXPECT_EQ(texts.back().font, "digits");
}

}  // namespace
