// The four scroll commands (keys 4, 6, 8, 2): the view moves up to ten cells at a time,
// one cell per step, while the boat stays on the screen. And the view brought over a boat
// that was put down outside it.
#include "lake/scrolling.h"

#include <algorithm>

#include "lake/map_window.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"

namespace {

constexpr int kMaxSteps = 10;

void RefuseScroll() {
  ShowMessageLines({"You cannot scroll the boat off the screen!"});
}

// Moves the part of the window's picture that stays visible by one cell.
void ShiftPicture(int dx, int dy) {
  const int x1 = kWindowLeft + std::max(0, -dx), x2 = kWindowRight - std::max(0, dx);
  const int y1 = kWindowTop + std::max(0, -dy), y2 = kWindowBottom - std::max(0, dy);
  gfx::Image picture;
  gfx::GetImage(x1, y1, x2, y2, picture);
  gfx::PutImage(x1 + dx, y1 + dy, picture, gfx::kCopyPut);
}

void DrawMapColumn(int column, int x) {
  for (int j = 0; j < kWindowRows; ++j)
    DrawTile(gs.terrain.at(column, gs.viewRow + j), x, kWindowTop + kCellPixels * j, gfx::kCopyPut);
}

void DrawMapRow(int row, int y) {
  for (int i = 0; i < kWindowColumns; ++i)
    DrawTile(gs.terrain.at(gs.viewColumn + i, row), kWindowLeft + kCellPixels * i, y,
             gfx::kCopyPut);
}

void PrepareScroll() {
  if (gs.castModeActive) EraseCastCursor();
  HidePointer();
}

void FinishScroll() {
  DrawBoat();
  // The cast cursor goes to the middle of the cell above the boat.
  gs.castCursorX = static_cast<std::int16_t>(CellCentreX(gs.boatColumn));
  gs.castCursorY = static_cast<std::int16_t>(CellAboveCentreY(gs.boatRow));
  ShowPointer();
  if (gs.castModeActive) DrawCastCursor();
}

// A step the lake's edge forbids does nothing; the command still ends normally.
template <typename Step>
void RunScroll(int steps, Step step) {
  PrepareScroll();
  for (int s = 0; s < steps; ++s) step();
  FinishScroll();
}

int BoatWindowColumn() {
  return gs.boatColumn - gs.viewColumn;
}
int BoatWindowRow() {
  return gs.boatRow - gs.viewRow;
}

// The least whole-cell move of an origin that shows `cell` in a window of `size` cells
// whose origin runs 0..`last`.
int OriginShowing(int origin, int cell, int size, int last) {
  if (cell < origin) origin = cell;
  if (cell > origin + size - 1) origin = cell - (size - 1);
  return std::clamp(origin, 0, last);
}

}  // namespace

void ScrollLeft() {
  if (BoatWindowColumn() == 0) return RefuseScroll();
  RunScroll(std::min(BoatWindowColumn(), kMaxSteps), [] {
    if (gs.viewColumn >= kLastViewColumn) return;
    ++gs.viewColumn;
    ShiftPicture(-kCellPixels, 0);
    DrawMapColumn(gs.viewColumn + kWindowColumns - 1, kWindowRight + 1 - kCellPixels);
  });
}

void ScrollRight() {
  if (BoatWindowColumn() > kWindowColumns - 2) return RefuseScroll();
  RunScroll(std::min(kWindowColumns - 1 - BoatWindowColumn(), kMaxSteps), [] {
    if (gs.viewColumn <= 0) return;
    --gs.viewColumn;
    ShiftPicture(kCellPixels, 0);
    DrawMapColumn(gs.viewColumn, kWindowLeft);
  });
}

void ScrollUp() {
  // Refused in the top two rows, though the steps may still take the boat up to the top
  // row: deliberate, the command has always worked so.
  if (BoatWindowRow() < 2) return RefuseScroll();
  RunScroll(std::min(BoatWindowRow(), kMaxSteps), [] {
    if (gs.viewRow >= kLastViewRow) return;
    ++gs.viewRow;
    ShiftPicture(0, -kCellPixels);
    DrawMapRow(gs.viewRow + kWindowRows - 1, kWindowBottom + 1 - kCellPixels);
  });
}

void ScrollDown() {
  if (BoatWindowRow() > kWindowRows - 2) return RefuseScroll();
  RunScroll(std::min(kWindowRows - 1 - BoatWindowRow(), kMaxSteps), [] {
    if (gs.viewRow <= 0) return;
    --gs.viewRow;
    ShiftPicture(0, kCellPixels);
    DrawMapRow(gs.viewRow, kWindowTop);
  });
}

bool MoveViewOverBoat() {
  const int column = OriginShowing(gs.viewColumn, gs.boatColumn, kWindowColumns, kLastViewColumn);
  const int row = OriginShowing(gs.viewRow, gs.boatRow, kWindowRows, kLastViewRow);
  if (column == gs.viewColumn && row == gs.viewRow) return false;
  gs.viewColumn = static_cast<std::int16_t>(column);
  gs.viewRow = static_cast<std::int16_t>(row);
  return true;
}

void ScrollViewOverBoat() {
  if (MoveViewOverBoat()) DrawMapWindow(gs.viewColumn, gs.viewRow);
}

void DrawViewAtOrigin() {
  gs.viewColumn = 0;
  gs.viewRow = 0;
  DrawMapWindow(0, 0);
}
