// The values each numeric field of the GameState can hold in play, one row a field, and
// the check of a state against them: the restore refuses a save file holding any other
// value, or a real that is not a finite number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/game_state.h"

struct FieldRange {
  std::string_view field;  // as VisitGameStateFields names it; "rods.drawer" for a part
  double lo, hi;
};

const FieldRange* FieldRangeOf(std::string_view field);

// Empty when every numeric field lies within its row and every real is finite; otherwise
// what is wrong with the first field that does not ("barometer is 1e+19, not 28..30.9").
std::string FirstFieldOutOfRange(const GameState& s);

// The numeric fields without a row and the rows that name no field: empty while the
// table covers the state.
std::vector<std::string> RangeTableGaps();
