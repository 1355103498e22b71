// Where the boat starts each day: beside the weigh-in flag, or the nearest open water.
#include "lake/boat_start.h"

#include <array>

#include "base/heading.h"
#include "lake/lake_file.h"
#include "lake/map_chars.h"
#include "shell/game_state.h"

namespace {

// Below the flag, above, east, west, two east, two west, two below, two above.
constexpr std::array<Offset, 8> kStartCandidates{
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}}};

bool PlaceAt(int c, int r) {
  gs.boatColumn = static_cast<std::int16_t>(c);
  gs.boatRow = static_cast<std::int16_t>(r);
  return true;
}

bool BesideFlag(int c, int r) {
  for (const Offset& o : kStartCandidates)
    if (InsideLake(c + o.dc, r + o.dr) && IsStartWater(MapChar(c + o.dc, r + o.dr)))
      return PlaceAt(c + o.dc, r + o.dr);
  return false;
}

// Down the diagonal that starts just west of the cell below the flag.
bool AlongDiagonal(int c, int r) {
  for (int k = 1; InsideLake(c + k - 1, r + k); ++k)
    if (MapChar(c + k - 1, r + k) == 'R') return PlaceAt(c + k - 1, r + k);
  return false;
}

// The last cell of the lake, column by column, that satisfies the test.
template <typename Test>
bool LastCellWhere(Test test) {
  int found = -1;
  for (int c = 0; c < kLakeColumns; ++c)
    for (int r = 0; r < kLakeRows; ++r)
      if (test(MapChar(c, r))) found = c * kLakeRows + r;
  if (found < 0) return false;
  PlaceAt(found / kLakeRows, found % kLakeRows);
  gs.weighInColumn = gs.boatColumn;  // the flag moves to where the boat starts
  gs.weighInRow = gs.boatRow;
  return true;
}

}  // namespace

void PlaceBoatAtStart() {
  const int c = gs.weighInColumn;
  const int r = gs.weighInRow;
  if (BesideFlag(c, r) || AlongDiagonal(c, r)) return;
  if (LastCellWhere([](char ch) { return ch == 'R'; })) return;
  // A lake with start water but no open water at all: any water the boat may start on
  // serves, so the boat never starts on land or outside the lake.
  LastCellWhere(IsStartWater);
}
