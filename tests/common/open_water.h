// The test lake the game's fixtures stand on: every cell of the map open water, 'R', all of
// it the same depth and without fish. A test puts the cells it needs on top.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

inline void OpenWaterLake(int depth = 10) {
  for (int r = 1; r <= kLakeRows; ++r) gs.lakeRows[r] = std::string(kLakeColumns, 'R');
  for (int c = 0; c < kLakeColumns; ++c)
    for (int r = 0; r < kLakeRows; ++r) gs.depth.at(c, r) = static_cast<std::uint8_t>(depth);
}

// The map character of cell (c, r).
inline void SetMapChar(int c, int r, char mapChar) {
  std::string row = gs.lakeRows[r + 1];
  row[static_cast<std::size_t>(c)] = mapChar;
  gs.lakeRows[r + 1] = row;
}
