// The map cell under a point of the lake view, as the snag check and the strike test see it.
#pragma once

#include "lake/lake_file.h"
#include "lake/map_window.h"
#include "shell/game_state.h"

struct LureCell {
  int column = 0;
  int row = 0;
  bool onMap = false;
  char mapChar = 0;  // 0: no cover at all
  int depth = 0;
  int fishCount = 0;
};

// Whole pixels to the cell they lie in, rounding down also left of or above the screen.
inline int PixelToTile(int pixel) {
  return pixel >= 0 ? pixel / kCellPixels : -((kCellPixels - 1 - pixel) / kCellPixels);
}

// A point may lie over the panel, the status bar or beyond the map's edge; such a cell is
// land without fish or cover (depth 0), so nothing is read outside the grids.
inline LureCell LureCellAt(int x, int y) {
  LureCell cell;
  cell.column = PixelToTile(x) - kWindowFirstTileColumn + gs.viewColumn;
  cell.row = PixelToTile(y) - kWindowFirstTileRow + gs.viewRow;
  cell.onMap = InsideLake(cell.column, cell.row);
  if (!cell.onMap) return cell;
  cell.mapChar = MapChar(cell.column, cell.row);
  cell.depth = gs.depth.at(cell.column, cell.row);
  cell.fishCount = gs.fishCount.at(cell.column, cell.row);
  return cell;
}
