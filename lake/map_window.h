// The map window of 33 x 20 tiles, the tiles and pictures, scrolling and the boat's start.
#pragma once

#include <string_view>

#include "shell/game_state.h"

// The map window: 33 x 20 cells of 16 x 16 pixels at x 112..639, y 16..335 of the screen,
// over the 75 x 30 lake. Its origin (gs.viewColumn, gs.viewRow) is the lake cell in its top
// left corner and runs 0..42 and 0..10, so the window never leaves the lake.
constexpr int kCellPixels = 16;
constexpr int kCellMiddle = kCellPixels / 2;
constexpr int kWindowColumns = 33;
constexpr int kWindowRows = 20;
constexpr int kWindowLeft = 112;
constexpr int kWindowTop = 16;
constexpr int kWindowRight = kWindowLeft + kWindowColumns * kCellPixels - 1;  // 639
constexpr int kWindowBottom = kWindowTop + kWindowRows * kCellPixels - 1;     // 335
// The window's first tile column and row of the screen's 40 x 21.
constexpr int kWindowFirstTileColumn = kWindowLeft / kCellPixels;  // 7
constexpr int kWindowFirstTileRow = kWindowTop / kCellPixels;      // 1
constexpr int kLastViewColumn = kLakeColumns - kWindowColumns;     // 42
constexpr int kLastViewRow = kLakeRows - kWindowRows;              // 10

// The top left pixel of a cell in the window of the origin given; a cell outside that
// window lies beside it, or off the screen.
constexpr int CellLeft(int column, int viewColumn) {
  return kWindowLeft + (column - viewColumn) * kCellPixels;
}
constexpr int CellTop(int row, int viewRow) {
  return kWindowTop + (row - viewRow) * kCellPixels;
}

constexpr const char* kTileFileName = "fwmap.pic";

void LoadTiles();
void ShowTitlePictures();
// Draws a picture file with its top left at (x, y); a missing file is skipped silently.
// False when it could not be drawn.
bool DrawPictureFile(std::string_view fileName, int x, int y);
void DrawMapWindow(int originColumn, int originRow);
void DrawTile(int tile, int x, int y, int op);  // tile 1..118 at screen pixel (x, y)
void DrawBoat();
// Screen pixel of the top left of a map cell in the current view, and of its middle.
int CellScreenX(int column);
int CellScreenY(int row);
int CellCentreX(int column);
int CellCentreY(int row);
// Where the cast cursor waits above the boat: the middle of the cell above, a formula of
// its own, counted from the window's first row rather than the screen's.
int CellAboveCentreY(int row);
