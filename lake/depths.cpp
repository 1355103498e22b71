// The depths of a lake, generated from its map characters in four passes over the grid.
// Every pass works in place: a cell changed earlier in a pass is seen with its new value by
// the cells after it.
#include "lake/depths.h"

#include <algorithm>

#include "base/random.h"
#include "lake/lake_file.h"
#include "lake/map_chars.h"
#include "shell/game_state.h"

namespace {

constexpr int kMaxDepth = 20;

// Visits the window of (c, r), its cell and the neighbours inside the lake, column by
// column from west to east and within a column from north to south.
template <typename Visit>
void ForEachInWindow(int c, int r, Visit visit) {
  for (int wc = std::max(c - 1, 0); wc <= std::min(c + 1, kLakeColumns - 1); ++wc)
    for (int wr = std::max(r - 1, 0); wr <= std::min(r + 1, kLakeRows - 1); ++wr)
      visit(gs.depth.at(wc, wr));
}

template <typename Visit>
void ForEachCell(Visit visit) {
  for (int c = 0; c < kLakeColumns; ++c)
    for (int r = 0; r < kLakeRows; ++r) visit(c, r);
}

void SeedDepths() {
  ForEachCell([](int c, int r) {
    gs.depth.at(c, r) = static_cast<std::uint8_t>(DepthSeed(MapChar(c, r)));
  });
}

void MarkShore() {
  ForEachCell([](int c, int r) {
    if (gs.depth.at(c, r) != kPendingDepth) return;
    bool besideLand = false;
    ForEachInWindow(c, r, [&](int v) { besideLand = besideLand || v == 0; });
    if (besideLand) gs.depth.at(c, r) = 1;
  });
}

void FillOpenWater() {
  ForEachCell([](int c, int r) {
    if (gs.depth.at(c, r) != kPendingDepth) return;
    int low = 99, high = 0;
    bool pending = false;
    // Deliberately order-dependent: a value that lowers `low` is not compared with `high`.
    ForEachInWindow(c, r, [&](int v) {
      if (v < low)
        low = v;
      else if (v == kPendingDepth)
        pending = true;
      else if (v > high)
        high = v;
    });
    int d = (low + high) / 2;
    if (pending) d += Random(6);
    gs.depth.at(c, r) = static_cast<std::uint8_t>(std::min(d, kMaxDepth));
  });
}

void SmoothDeepWater() {
  for (int c = kLakeColumns - 1; c >= 0; --c)
    for (int r = kLakeRows - 1; r >= 0; --r) {
      const int d = gs.depth.at(c, r);
      if (d <= 7) continue;
      int m = 99;
      ForEachInWindow(c, r, [&](int v) { m = std::min(m, v); });
      if (d > m + 5) gs.depth.at(c, r) = static_cast<std::uint8_t>(m + 1 + Random(5));
    }
}

}  // namespace

void GenerateDepths() {
  SeedDepths();
  MarkShore();
  FillOpenWater();
  SmoothDeepWater();
}
