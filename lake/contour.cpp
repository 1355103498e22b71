// The contour map: the whole lake in a small window, one square per cell coloured by depth,
// with the boat and the flag blinking until a key or a click.
#include "lake/contour.h"

#include "boat/day_clock.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

constexpr int kLookSeconds = 15;

struct DepthBand {
  int deepest;
  int colour;
};
// Land brown, then lighter to darker blues and greens as the water deepens.
constexpr DepthBand kBands[] = {{0, 6}, {3, 11}, {6, 3}, {9, 2}, {14, 9}};

void FillCellSquare(int c, int r, int colour) {
  FillBox(10 + 4 * c, 15 + 4 * r, 14 + 4 * c, 19 + 4 * r, colour);
}

void DrawContourSquares() {
  // Deep water takes the colour of the square before it; before any square that is the
  // panel's own fill colour. Deliberate: the map has always shaded the depths so.
  int colour = 0;
  for (int r = 0; r < kLakeRows; ++r)
    for (int c = 0; c < kLakeColumns; ++c) {
      colour = ContourColour(gs.depth.at(c, r), colour);
      FillCellSquare(c, r, colour);
    }
}

void DrawContourTitle() {
  gfx::SetColor(15);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kVCenterText);
  gfx::OutTextXY(155, 142, "Contour Map of " + gs.lakeName.str());
  gfx::OutTextXY(155, 152, "Press any key to continue...");
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

bool KeyOrButton() {
  return kbd::KeyPressed() || gs.mouseButtons != 0 || program::CloseRequested();
}

void BlinkBoatAndFlag() {
  // Opened by a click, the map would see that button still down and close at once.
  AwaitButtonsUp();
  gs.mouseButtons = 0;
  while (!KeyOrButton()) {
    if (gs.mouseInUse) {
      ReadMouse();
      gs.cursorShape = gs.mouseX < 115 ? kHandShape : kArrowShape;
    }
    FillCellSquare(gs.boatColumn, gs.boatRow, 10);
    FillCellSquare(gs.weighInColumn, gs.weighInRow, 14);
    clk::Delay(200);
    FillCellSquare(gs.boatColumn, gs.boatRow, 0);
    FillCellSquare(gs.weighInColumn, gs.weighInRow, 0);
    clk::Delay(50);
  }
}

}  // namespace

int ContourColour(int depth, int previous) {
  for (const DepthBand& band : kBands)
    if (depth <= band.deepest) return band.colour;
  return previous;
}

void ShowContourMap() {
  HidePointer();
  gfx::Image saved;
  SaveArea(5, 10, 315, 160, saved);
  DrawPanel(5, 10, 315, 160, 0, 14);
  DrawContourSquares();
  DrawContourTitle();
  BlinkBoatAndFlag();
  FlushKeys();  // the key that ends the map starts no command
  RestoreArea(5, 10, saved);
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  gs.lastKey = 0;
  ShowPointer();
  ChargeAndShowTime(kLookSeconds);
}
