/*
 * Draws the depth finder over a test lake and reads the result back from pixels, recorded texts
 * and the clock. The drawing tests set up the lake, let UpdateSideCells find the cells on either
 * side of the boat and then call DrawLcd. The switch tests compare gs.lcdOn with the seconds
 * charged. Colour 9 is the bottom, 4 a fish and 8 the blank display.
 */
#include "help/lcd.h"

#include "boat/movement.h"
#include "tests/boat/boat_fixture.h"

namespace {

using LcdTest = BoatFixture;

// Screen position of the display's top left pixel; the tests look at x 0 to 71 and y 0 to 63 from
// here.
constexpr int kLeft = 19, kTop = 229;

TEST_F(LcdTest, TheScaleFollowsTheDepthUnderTheBoat) {
  struct Case {
    int depth, scale, row;
    const char* lastLabel;
  };
  // One scale step is ten rows, so the bottom lies at depth * 10 / scale: 11 ft at scale 5 is row
  // 22, and the label at row 50 reads five steps, 25.
  const Case cases[] = {{10, 2, 50, "10"}, {11, 5, 22, "25"}, {21, 10, 21, "50"}, {0, 2, 0, "10"}};
  for (const Case& c : cases) {
    StartLake("");
    gs.depth.at(10, 10) = static_cast<std::uint8_t>(c.depth);
    gs.lcdOn = true;
    UpdateSideCells();
    DrawLcd();
    EXPECT_EQ(gs.lcdScale, c.scale) << c.depth;
    EXPECT_EQ(Pixel(kLeft + 35, kTop + c.row), 9) << c.depth << ": the bottom under the boat";
    // The depth reading is drawn last, so the search runs backwards for small text to reach the
    // lowest scale label.
    const auto label = std::find_if(texts.rbegin(), texts.rend(),
                                    [](const DrawnText& t) { return t.font == "small"; });
    ASSERT_NE(label, texts.rend());
    EXPECT_EQ(label->text, c.lastLabel);
    EXPECT_EQ(label->y, kTop + 50);
    EXPECT_EQ(texts.back().text, std::to_string(c.depth)) << "the depth reading";
  }
}

TEST_F(LcdTest, FishBesideTheBoatNearTheOuterEdgesSitOnTheSideBottoms) {
  // Boat cell 20 ft (scale 5, bottom row 40); left cell 10 ft (row 20), right cell 6 ft (12).
  bool sawLeft = false, sawRight = false;
  // Fish positions depend on the seed; forty of them give both outer edges a chance to show one,
  // which sawLeft and sawRight confirm.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    StartLake("");
    gs.depth.at(10, 10) = 20;
    // Has to come before the writes below, which use the side cells as indices.
    UpdateSideCells();
    gs.depth.at(gs.sideCell1[0], gs.sideCell1[1]) = 10;
    gs.depth.at(gs.sideCell2[0], gs.sideCell2[1]) = 6;
    gs.fishCount.at(gs.sideCell1[0], gs.sideCell1[1]) = 3;
    gs.fishCount.at(gs.sideCell2[0], gs.sideCell2[1]) = 3;
    gs.lcdOn = true;
    SetRandomSeed(seed);
    DrawLcd();
    for (int x = 0; x <= 71; ++x)
      for (int y = 0; y <= 63; ++y) {
        if (Pixel(kLeft + x, kTop + y) != 4) continue;
        // A red pixel this far out belongs to a fish centred in the outer part of its band.
        if (x <= 7) {
          sawLeft = true;
          EXPECT_GE(y, 20 - 5) << seed;
          EXPECT_LE(y, 20) << seed;
        }
        if (x >= 64) {
          sawRight = true;
          EXPECT_GE(y, 12 - 5) << seed;
          EXPECT_LE(y, 12) << seed;
        }
      }
  }
  EXPECT_TRUE(sawLeft);
  EXPECT_TRUE(sawRight);
}

TEST_F(LcdTest, NoFishNoArchesButProfileAndWeedsAllTheSame) {
  gs.lcdOn = true;
  UpdateSideCells();
  DrawLcd();
  for (int x = 0; x <= 71; ++x)
    for (int y = 0; y <= 63; ++y) EXPECT_NE(Pixel(kLeft + x, kTop + y), 4);
  EXPECT_EQ(Pixel(kLeft + 10, kTop + 50 - 0), 9);
}

TEST_F(LcdTest, AtTheMapsBorderTheSideCellsReadTheNearestCellOnTheMap) {
  gs.boatColumn = 0;
  gs.boatRow = 0;
  gs.lcdOn = true;
  UpdateSideCells();
  // The side cell keeps its column of -1, so DrawLcd itself must bring it onto the map before
  // reading the grids.
  ASSERT_EQ(gs.sideCell1[0], -1);
  gs.fishCount.at(0, 0) = 3;
  EXPECT_NO_THROW(DrawLcd());
}

TEST_F(LcdTest, GTwiceChargesTwentySecondsAndEndsOff) {
  ToggleLcd();
  EXPECT_TRUE(gs.lcdOn);
  EXPECT_TRUE(Shown("SELF"));
  ToggleLcd();
  EXPECT_FALSE(gs.lcdOn);
  EXPECT_EQ(Elapsed(), 20);
  EXPECT_EQ(Pixel(kLeft + 40, kTop + 30), 8);
}

TEST_F(LcdTest, TheOnAndOffButtonsActOnlyWhenTheyChangeSomething) {
  LcdOffCommand();
  EXPECT_EQ(Elapsed(), 0);
  LcdOnCommand();
  EXPECT_TRUE(gs.lcdOn);
  // Already on, so this second call is free and the total stays at 10.
  LcdOnCommand();
  EXPECT_EQ(Elapsed(), 10);
  LcdOffCommand();
  EXPECT_FALSE(gs.lcdOn);
  EXPECT_EQ(Elapsed(), 20);
}

TEST_F(LcdTest, WithAnEmptyBatteryGBlanksForFreeAndOnDoesNothing) {
  gs.batteryUnits = 0;
  ToggleLcd();
  EXPECT_FALSE(gs.lcdOn);
  EXPECT_EQ(Pixel(kLeft + 40, kTop + 30), 8);
  LcdOnCommand();
  EXPECT_FALSE(gs.lcdOn);
  EXPECT_FALSE(Shown("SELF"));
  EXPECT_EQ(Elapsed(), 0);
}

}  // namespace
