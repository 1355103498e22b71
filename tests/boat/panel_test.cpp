/*
 * Draws the command panel and reads back single pixels and shown text: colour 14 marks a lit row
 * or box, 7 the plain panel and 4 a command's letter. The refresh and speed box tests set fields
 * of the shared game state first, because the drawing routines choose what to light from it.
 * Clicks are checked against the hotspot table without drawing, and the last test compares whole
 * pages from two runs.
 */
#include "boat/panel.h"

#include "boat/motors.h"
#include "tests/boat/boat_fixture.h"
#include "ui/pointer.h"

namespace {

using PanelTest = BoatFixture;

// Both corners are included, so 50..57 by 5..12 covers 8 by 8 pixels. One match is enough, which
// leaves the exact shape of a letter open.
bool AnyPixelOf(int x1, int y1, int x2, int y2, int colour) {
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y)
      if (gfx::GetPixel(x, y) == colour) return true;
  return false;
}

TEST(CommandHotspots, ClicksAtTheBordersFindTheRightRectangle) {
  struct Case {
    int x, y, hotspot;
  };
  // Hotspot 0 means that no rectangle holds the point: x 72 still finds 7, while x 73 finds
  // nothing.
  const Case cases[] = {
      {20, 40, 4},    {20, 30, 3},  {106, 50, 0},  {72, 44, 7},   {73, 40, 0},  {10, 5, 1},
      {105, 214, 25}, {50, 215, 0}, {20, 300, 26}, {88, 320, 27}, {46, 310, 0}, {60, 150, 19},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitTest(c.x, c.y, static_cast<int>(kCommandHotspots.size()), kCommandHotspots.data()),
              c.hotspot)
        << c.x << "," << c.y;
}

TEST_F(PanelTest, ThePanelDrawsWithoutItsPictureFile) {
  DrawCommandPanel();  // no "lcd.pic" in the test's directory
  EXPECT_TRUE(Shown("Life Jacket"));
  EXPECT_TRUE(Shown("QUIT"));
  EXPECT_TRUE(Shown(" ON    OFF "));
  EXPECT_EQ(Pixel(3, 100), 0) << "the frame";
  EXPECT_EQ(Pixel(1, 100), 7);
  EXPECT_TRUE(AnyPixelOf(50, 5, 57, 12, 4)) << "the red J";
  EXPECT_TRUE(AnyPixelOf(74, 175, 81, 182, 4)) << "the red M";
  EXPECT_EQ(Pixel(50, 260), 7) << "no picture, plain panel";
}

TEST_F(PanelTest, ARaisedTrollingMotorsRowIsGreyWithItsRedLetter) {
  DrawCommandPanel();
  DrawPanelItem(PanelItem::kTrollMotor, true);
  EXPECT_EQ(Pixel(99, 44), 14);
  DrawPanelItem(PanelItem::kTrollMotor, false);
  EXPECT_EQ(Pixel(99, 44), 7);
  EXPECT_TRUE(AnyPixelOf(10, 45, 17, 52, 4)) << "the red T";
}

TEST_F(PanelTest, TheRefreshLightsWhatIsInUse) {
  gs.outboardRunning = true;
  gs.outboardSpeed = 3;
  gs.anchorState = "Down";
  gs.lifeJacketOn = true;
  // Off lights a box too: the OFF side at x 90 turns yellow and the side at x 14 stays grey.
  gs.aeratorOn = false;
  RefreshPanelAndStatusBar();
  EXPECT_EQ(Pixel(48, 34), 14) << "speed 3";
  EXPECT_EQ(Pixel(16, 34), 7) << "speed 1";
  EXPECT_EQ(Pixel(8, 14), 14) << "anchor";
  EXPECT_EQ(Pixel(99, 4), 14) << "life jacket";
  EXPECT_EQ(Pixel(90, 124), 14) << "aerator OFF";
  EXPECT_EQ(Pixel(14, 124), 7);
  EXPECT_EQ(Pixel(99, 54), 7) << "paddle";
  EXPECT_EQ(Pixel(400, 0), 7) << "status bar";
  EXPECT_TRUE(Shown("ANchor"));
  EXPECT_TRUE(Shown("BATTERY %: "));
  EXPECT_TRUE(AnyPixelOf(18, 15, 25, 22, 4)) << "the red N over the yellow";
}

TEST_F(PanelTest, SpeedFourHasTheWiderBox) {
  gs.outboardSpeed = 4;
  DrawSpeedBoxes();
  EXPECT_EQ(Pixel(73, 42), 14);
  gs.outboardSpeed = 5;
  // Drawing speed 5 must also turn the box of speed 4 grey again, hence the second look at x 73.
  DrawSpeedBoxes();
  EXPECT_EQ(Pixel(73, 42), 7);
  EXPECT_EQ(Pixel(88, 42), 14);
  // The speed is still 5 here, so the clearing must not depend on it.
  ClearSpeedBoxes();
  EXPECT_EQ(Pixel(88, 42), 7);
}

// The same commands run with and without the pointer on the screen leave the same picture
// once the pointer is taken off: no window put back a picture holding the pointer, and no
// drawing went over it.
TEST_F(PanelTest, ThePointerIsNeverLeftInARestoredArea) {
  auto run = [this](bool mouse) {
    std::vector<std::vector<std::uint8_t>> pages;
    StartLake("xx");
    DrawCommandPanel();
    gs.mouseInUse = mouse;
    gs.cursorShape = kHandShape;
    gs.pointerX = 40;
    gs.pointerY = 40;
    ShowPointer();
    ToggleTrollingMotor();  // the trolling row under the pointer turns yellow
    HidePointer();
    pages.push_back(Page());
    gs.pointerY = 20;  // over the message box and the speed boxes
    ShowPointer();
    gs.outboardSpeed = 5;
    SpeedUp();  // a message box over the pointer
    ToggleOutboard();
    // Equal pages alone would not notice a command that took the pointer off and never put it
    // back.
    EXPECT_EQ(gs.pointerDrawn, mouse);
    HidePointer();
    pages.push_back(Page());
    return pages;
  };
  const auto withPointer = run(true);
  const auto without = run(false);
  for (std::size_t p = 0; p < without.size(); ++p)
    for (std::size_t i = 0; i < without[p].size(); ++i)
      if (withPointer[p][i] != without[p][i]) {
        // The casts print the colours as numbers; a std::uint8_t would be streamed as a character.
        ADD_FAILURE() << int(withPointer[p][i]) << " vs " << int(without[p][i]) << " checkpoint "
                      << p << " differs at (" << i % gfx::kWidth << ", " << i / gfx::kWidth << ")";
        // Leaves only the pixel loop, so each checkpoint reports its first difference.
        break;
      }
}

}  // namespace
