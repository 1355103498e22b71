// The fixed meaning of the map characters 32..127: depth seed and description.
#include "lake/map_chars.h"

namespace {

// Both ends belong to the range, so a single character stands as a row with first equal to last.
struct CharRange {
  char first;
  char last;
  int seed;
  // Views a string literal, so the view handed out by MapCharDescription stays valid for the whole
  // run.
  std::string_view description;
};

constexpr std::string_view kWeeds = "Grass and Weeds";
constexpr std::string_view kShore = "Shoreline";
constexpr std::string_view kRocks = "Lots of rocks";
constexpr std::string_view kDock = "Boat Dock";
constexpr std::string_view kLogs = "Logs or brush";
constexpr std::string_view kBoat = "Another boat";

// In code order, every code 32..127 exactly once.
constexpr CharRange kCharTable[] = {
    {' ', ' ', 2, kWeeds},
    {'!', '7', 0, kShore},
    {'8', '8', 0, kWeeds},
    {'9', ';', 0, kShore},
    {'<', '<', 0, kWeeds},
    {'=', 'F', 0, kShore},
    {'G', 'I', 0, "A home or cottage"},
    {'J', 'M', 0, "Some trees"},
    {'N', 'O', 0, ""},
    {'P', 'P', 0, "Railroad tracks"},
    {'Q', 'Q', 0, ""},
    {'R', 'R', kPendingDepth, "Open water"},
    {'S', 'S', 2, kWeeds},
    {'T', 'X', 2, "Lily Pads"},
    {'Y', 'Z', 3, kLogs},
    {'[', '_', 3, "Some Stumps"},
    {'`', '`', 0, kWeeds},
    {'a', 'e', 3, kRocks},
    {'f', 'f', 2, kRocks},
    {'g', 'j', 4, kRocks},
    {'k', 'l', 4, kDock},
    {'m', 'm', 4, ""},
    {'n', 'n', 4, kDock},
    {'o', 'o', 4, kLogs},
    {'p', 'p', 4, kDock},
    {'q', 't', 4, kWeeds},
    {'u', 'v', 4, kBoat},
    {'w', 'w', 2, "Bulrushes or tules"},
    {'x', 'y', 2, ""},
    {'z', 'z', 2, "A creek"},
    {'{', '{', 0, "Weigh In area"},
    {'|', '|', 4, "A NO WAKE sign"},
    {'}', '~', 3, kBoat},
    {'\x7f', '\x7f', 2, ""},
};

const CharRange& RangeOf(char c) {
  // Replaced before the search: a tab (code 9) lies in no row, so it is looked up as '!' and gives
  // seed 0 and the shoreline text.
  if (!IsMapCharCode(c)) c = kShoreChar;
  for (const CharRange& range : kCharTable)
    if (c >= range.first && c <= range.last) return range;
  return kCharTable[1];  // not reached: the table covers 32..127
}

}  // namespace

bool IsMapCharCode(char c) {
  // Where char is signed, byte 200 would read as -56; the cast gives 200, which the range test
  // then rejects as too high.
  const int code = static_cast<unsigned char>(c);
  return code >= 32 && code <= 127;
}

// Compares the character itself, without RangeOf's replacement. The span covers the open water,
// the weeds of 'S' and the lily pads; other weeds, such as 'q', do not count.
bool IsStartWater(char c) {
  return c >= 'R' && c <= 'X';
}

// For example 'h' falls in 'g'..'j' and gives 4. The 255 of 'R' is a marker, not a depth to
// calculate with.
int DepthSeed(char c) {
  return RangeOf(c).seed;
}

std::string_view MapCharDescription(char c) {
  return RangeOf(c).description;
}
