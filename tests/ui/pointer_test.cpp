/*
 * Checks the mouse pointer by its pixels and the command hot spots by their coordinates. Drawing,
 * moving and erasing must leave the page as it was, with gs.pointerDrawn telling whether the
 * pointer is on it. A message box opened over the pointer relies on both.
 */
#include "ui/pointer.h"

#include "boat/panel.h"
#include "tests/ui/scripted_screen.h"
#include "ui/message_box.h"

namespace {

using PointerTest = ScriptedScreen;

TEST_F(PointerTest, ShapesAreDrawnWithTransparentPixels) {
  gfx::SetFillStyle(gfx::kSolidFill, 2);
  gfx::Bar(0, 0, 100, 100);
  DrawPointer(50, 40, kArrowShape);
  EXPECT_TRUE(gs.pointerDrawn);
  EXPECT_EQ(Pixel(50, 40), 8);  // the hot spot is the top left pixel
  EXPECT_EQ(Pixel(51, 40), 2);  // transparent
  EXPECT_EQ(Pixel(51, 42), 15);
  // One hex digit is one pixel: digits 6 and 7 are F, so x 56 is 15, while digit 8 is 0 and lets
  // the bar's 2 show at x 58.
  EXPECT_EQ(Pixel(56, 55), 15);  // row 15: 000000FF0000
  EXPECT_EQ(Pixel(58, 55), 2);
  ErasePointer(50, 40);
  DrawPointer(50, 40, kHandShape);
  EXPECT_EQ(Pixel(50, 40), 8);
  EXPECT_EQ(Pixel(51, 40), 8);  // row 0 of the hand: 880000000000
  EXPECT_EQ(Pixel(61, 51), 8);  // row 11 ends in ...18
  EXPECT_EQ(Pixel(60, 51), 1);
}

TEST_F(PointerTest, EraseAndMoveLeaveNoTrace) {
  gfx::SetColor(12);
  gfx::Line(0, 0, 300, 200);
  const auto before = Page();
  DrawPointer(20, 20, kArrowShape);
  // The new place comes first, then the old one, which has to be given back its picture.
  MovePointer(100, 60, 20, 20, kHandShape);
  EXPECT_TRUE(gs.pointerDrawn);
  EXPECT_EQ(Pixel(100, 60), 8);
  ErasePointer(100, 60);
  EXPECT_FALSE(gs.pointerDrawn);
  EXPECT_EQ(Page(), before);
}

// A window opened over the pointer saves the screen without it and shows it again after.
TEST_F(PointerTest, MessageBoxOverThePointerRestoresAPictureWithoutIt) {
  Start("x");
  gs.mouseInUse = true;
  // This spot lies under the box, whose fill starts at (5, 5).
  gs.pointerX = 30;
  gs.pointerY = 10;
  gs.cursorShape = kHandShape;
  const auto clean = Page();
  ShowPointer();
  ASSERT_TRUE(gs.pointerDrawn);
  const auto withPointer = Page();
  ShowMessageLines({"over the pointer"}, BoxCloses::kOnKey);
  EXPECT_TRUE(gs.pointerDrawn);
  EXPECT_EQ(Page(), withPointer);
  // Hiding the pointer last shows that the picture kept under it holds no trace of the box.
  HidePointer();
  EXPECT_EQ(Page(), clean);
}

// The result counts rectangles from 1, and 0 means none. Edges belong to the rectangle: (105, 14)
// gives 1, (106, 5) gives 0.
TEST(HitTest, FirstRectangleContainingThePointWins) {
  struct Case {
    int x, y, hotspot;
  } cases[] = {
      {10, 5, 1},   {105, 14, 1},  {9, 5, 0},     {106, 5, 0},  {10, 15, 2},   {16, 35, 4},
      {24, 44, 4},  {25, 40, 0},   {88, 44, 8},   {90, 40, 0},  {50, 205, 25}, {50, 214, 25},
      {50, 215, 0}, {20, 300, 26}, {88, 320, 27}, {60, 310, 0}, {115, 16, 0},  {400, 200, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTest(c.x, c.y, static_cast<int>(kCommandHotspots.size()), kCommandHotspots.data()),
              c.hotspot)
        << c.x << "," << c.y;
  }
  const Hotspot overlapping[] = {{0, 10, 0, 10}, {5, 20, 5, 20}};
  EXPECT_EQ(HitTest(7, 7, 2, overlapping), 1);
  EXPECT_EQ(HitTest(15, 15, 2, overlapping), 2);
}

}  // namespace
