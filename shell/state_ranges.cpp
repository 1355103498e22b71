// One row for every numeric field of the GameState: the least and the most the game itself
// can give it. Where the rules set no bound of their own (points, dollars, counters), a row
// takes what a whole day can reach and says how; where a counter wraps around its 16 bits
// in play, the row is the whole range. Arrays and grids have one row for all their items.
#include "shell/state_ranges.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <set>

#include "lake/map_window.h"
#include "shell/game_state_image.h"

namespace {

constexpr double kInt16Min = -32768, kInt16Max = 32767;
constexpr double kAnyChar = 255;  // characters are read as their codes 0..255
constexpr double kDaySeconds = 21600;

// A landed fish weighs Random(p) whole pounds, p at most 17, plus (Random(100) + the weight
// of the fish before it) / 100; so a fish never reaches (99 / 100 + 17) / (1 - 1 / 100).
constexpr double kHeaviestFish = (0.99 + 17) / 0.99;  // 18.17 lb
// Landing a fish takes its cast (30 s) and the landing (60 s): 240 fish a day at most.
constexpr double kFishADay = kDaySeconds / 90;
constexpr double kHeaviestDayCatch = kFishADay * kHeaviestFish;

// The screen points of the cast: a cell's centre over every boat cell and view origin (the
// cursor above the boat one row higher), the mouse's 640 x 350, and the retrieve, which
// rounds each 4-pixel step of a cast of at most the longest rod's 84 pixels to whole pixels
// (11 more at most).
constexpr double kRetrieveRounding = 11;
constexpr int kLastColumn = kLakeColumns - 1, kLastRow = kLakeRows - 1;
constexpr double kOriginMinX = CellLeft(0, kLastViewColumn) + kCellMiddle;    // -552
constexpr double kOriginMaxX = CellLeft(kLastColumn, 0) + kCellMiddle;        // 1304
constexpr double kOriginMinY = CellTop(0, kLastViewRow) + kCellMiddle;        // -136
constexpr double kOriginMaxY = CellTop(kLastRow, 0) + kCellMiddle;            // 488
constexpr double kPointMinX = kOriginMinX - kRetrieveRounding;                // -563
constexpr double kPointMaxX = kOriginMaxX + kRetrieveRounding;                // 1315
constexpr double kPointMinY = kOriginMinY - kCellPixels - kRetrieveRounding;  // -163
constexpr double kPointMaxY = kOriginMaxY + kRetrieveRounding;                // 499

// A dead battery is drained past empty by one draw at most, the trolling motor's 42 units:
// every electric switch refuses from then on until a new day's charge.
constexpr double kBatteryMin = -42;

constexpr FieldRange kFieldRanges[] = {
    // The hand (2) over the command panel, the arrow (3) over the map.
    {"cursorShape", 2, 3},
    // The snag class of the lure in use, 0..4; 2 when no lure is known.
    {"snagClass", 0, 4},
    // A novice's qualifying snags, counted to the fifth, which starts again at 0.
    {"suggestionCounter", 0, 4},
    // Casts since the last strike: no day start resets it, so a long enough game without
    // a strike runs it round its 16 bits.
    {"badLuckCounter", kInt16Min, kInt16Max},
    // Random(liveWellCount) of a live well of at most five fish.
    {"deadFish", 0, 4},
    // No bait (drawer 0) or a drawer 1..6, a lure 1..28 and a colour 1..25 of it (the
    // restore also checks the lure and colour against the drawer's own lists). Nothing
    // changes a rod's state word.
    {"rods.drawer", 0, 6},
    {"rods.lure", 0, 28},
    {"rods.colour", 0, 25},
    {"rods.state", 0, 0},
    // The end of the cast line: the cast point or a point of the retrieve.
    {"lureDrawnX", kPointMinX, kPointMaxX},
    {"lureDrawnY", kPointMinY, kPointMaxY},
    // The viewport open when a help page was shown: a part of the 640 x 350 screen.
    {"savedViewPort.x1", 0, 639},
    {"savedViewPort.y1", 0, 349},
    {"savedViewPort.x2", 0, 639},
    {"savedViewPort.y2", 0, 349},
    // The flag's cell, or the boat's start cell when the flag has no water beside it.
    {"weighInColumn", 0, 74},
    {"weighInRow", 0, 29},
    // Every expense comes with time: a 30-second cast costs at most $18 (the partner's $10
    // hat and two lost $4 lures in one step of the retrieve), docks, boats, rocks and
    // citations cost less a second, and the $200 propeller and the $30 anchor come once a
    // day: 21600 / 30 x 18 + 230 = 13190.
    {"dollarsOwed", 0, kDaySeconds / 30 * 18 + 200 + 30},
    // A lure costs $1 to $4 by its drawer; 0 before the first snag.
    {"lurePrice", 0, 4},
    // The map window's last tile row and column, and the colours, never change.
    {"viewLastRow", 20, 20},
    {"viewLastColumn", 39, 39},
    {"colourWindowFill", 7, 7},
    {"colourWindowText", 1, 1},
    {"colourWindowPrompt", 4, 4},
    {"colourMessageFill", 3, 3},
    {"colourMessageText", 1, 1},
    {"colourFlashA", 2, 2},
    {"colourFlashB", 0, 0},
    {"colourFlashC", 4, 4},
    {"colourFlashD", 15, 15},
    {"colourCastCross", 14, 14},
    {"colourTackleFill", 7, 7},
    {"colourTackleText", 15, 15},
    {"colourTackleFrame", 1, 1},
    // A line of the lake list or of the questions below it, on the screen.
    {"listTextY", 0, 349},
    // The EGA driver in its 640 x 350, 16-colour mode.
    {"graphDriver", 3, 3},
    {"graphMode", 1, 1},
    // Skill levels '0', '1' and '2'; the map characters around the boat and keys as they
    // were typed may be any character.
    {"skillLevel", '0', '2'},
    {"surroundChars", 0, kAnyChar},
    {"surroundChar", 0, kAnyChar},
    {"lastKey", 0, kAnyChar},
    {"flushedKey", 0, kAnyChar},
    {"lastMoveKey", 0, kAnyChar},
    // Tile numbers 1..118 from the translate table (0 in the columns past the lake).
    {"terrain", 0, 118},
    {"translate", 0, 118},
    // Made afresh after every restore: any depth.
    {"depth", 0, 255},
    // Each fish's aggressiveness 1..10, colour 1..25, drawer 1..6 and lure 1..28; 0 in a
    // slot without a fish. At most three fish a cell.
    {"fishAggression", 0, 10},
    {"fishColour", 0, 25},
    {"fishDrawer", 0, 6},
    {"fishLure", 0, 28},
    {"fishCount", 0, 3},
    // The traits of the last fish made, 0 before the first.
    {"newTraitA", 0, 10},
    {"newTraitB", 0, 25},
    {"newTraitC", 0, 6},
    {"newTraitD", 0, 28},
    // The weight class is a draw of Random(21).
    {"weightClass", 0, 20},
    // The heaviest-stringer and big-fish admissions are read again from the roll files
    // after every restore: any weight a roll's text can hold.
    {"stringerRollThreshold", -DBL_MAX, DBL_MAX},
    {"fishRollThreshold", -DBL_MAX, DBL_MAX},
    // 0 for an empty slot, else a fish's weight.
    {"liveWell", 0, kHeaviestFish},
    {"fishWeight", 0, kHeaviestFish},
    {"liveWellWeight", 0, 5 * kHeaviestFish},
    // At most 240 fish a day (above), each of their weight.
    {"weightLanded", 0, kHeaviestDayCatch},
    {"fishLanded", 0, kFishADay},
    // From the boat's centre to any point the cast cursor can reach.
    {"castDistance", 0, 1964},  // hypot(1304 + 552, 488 + 152)
    {"castOriginX", kOriginMinX, kOriginMaxX},
    {"castOriginY", kOriginMinY, kOriginMaxY},
    {"castCursorX", kPointMinX, kPointMaxX},
    {"castCursorY", kPointMinY, kPointMaxY},
    // The 33 x 20 window stays on the 75 x 30 map, and the boat on the map.
    {"viewColumn", 0, kLastViewColumn},
    {"viewRow", 0, kLastViewRow},
    {"boatColumn", 0, kLastColumn},
    {"boatRow", 0, kLastRow},
    // A cell beside the boat, one row north of it: columns -1..75, rows -2..29.
    {"sideCell1", -2, 75},
    {"sideCell2", -2, 75},
    {"heading", 'a', 'h'},
    // Fish Formula lasts seven casts.
    {"fishFormulaCasts", 0, 7},
    // Rods 1..6, 7 for none; a drawer 1..6, a lure 1..28 and a colour 1..25, 0 for none.
    {"selectedRod", 1, 7},
    {"currentDrawer", 0, 6},
    {"currentLure", 0, 28},
    {"currentColour", 0, 25},
    // The lures and colours of the drawer whose lists were opened last (0 before).
    {"drawerLureCount", 0, 27},
    {"drawerColourCount", 0, 25},
    // The day's weather and water as they are drawn.
    {"windSpeed", 0, 20},
    {"windDirection", 1, 8},
    {"skyCode", 1, 6},
    {"airTemp", 40, 89},
    {"barometer", 28.0, 30.9},
    {"humidity", 0, 99},
    {"waterTemp", 50, 89},
    {"waterClarity", 1, 6},
    // Full at 10000 units, shown in percent; see kBatteryMin for the other end.
    {"batteryUnits", kBatteryMin, 10000},
    {"batteryPercent", kBatteryMin / 100, 100},
    // The trolling motor's draw: 40 units, 10 while turning, 2 more with the anchor down.
    {"batteryPerStep", 0, 42},
    // A full tank is 20 gallons; the step that empties it (at most 0.12 gallons, at speed 5
    // with the anchor down) may leave it a little below empty.
    {"gasGallons", -0.12, 20},
    // 0.005 to 0.06 gallons a step by speed, 0 before the first.
    {"gasPerStep", 0, 0.06},
    // Speeds 1..5; 0 before the outboard's first start.
    {"outboardSpeed", 0, 5},
    // 2, 5 or 10 feet a mark of the depth finder's scale.
    {"lcdScale", 2, 10},
    // The time left of the six hours and the seconds used, which end the day at 21600.
    // Every command hands its seconds to the clock before it ends, and a save is a command.
    {"clockHours", 0, 6},
    {"clockMinutes", 0, 59},
    {"clockSeconds", 0, 59},
    {"elapsedSeconds", 0, kDaySeconds - 1},
    {"pendingSeconds", 0, 0},
    {"liveWellCount", 0, 5},
    // A stuck boat is freed at the fifth refused move.
    {"refusedMoves", 0, 4},
    // A cast costs 30 s: 720 casts a day; one step of a retrieve loses at most two lures.
    {"castsMade", 0, kDaySeconds / 30},
    {"luresLost", 0, 2 * kDaySeconds / 30},
    // Time lost is time charged; the broken propeller's 10 minutes and a pike's bite of a
    // frog's leg's 3 are added after their charge, so they may open the new day.
    {"secondsLost", 0, kDaySeconds + 600},
    // The results' time lost: secondsLost in hours and minutes.
    {"lostHours", 0, 6},
    {"lostMinutes", 0, 59},
    // A citation costs 15 minutes: 24 a day.
    {"citations", 0, kDaySeconds / 900},
    // Help topics cost 2 points and no time, so a day can take the points round their 16
    // bits.
    {"points", kInt16Min, kInt16Max},
    // Casts since the last step, and seconds with the aerator on: the new day after a
    // time-out keeps both, so a boat that never moves, or two days with the aerator on, run
    // them round their 16 bits.
    {"castsSinceStep", kInt16Min, kInt16Max},
    {"aeratorSeconds", kInt16Min, kInt16Max},
    // Help topics 0..19, and the next page of a topic file counted from 0.
    {"helpTopic", 0, 19},
    {"pageRecord", 0, kInt16Max},
    // The screen's largest coordinates.
    {"screenMaxX", 639, 639},
    {"screenMaxY", 349, 349},
    {"colourTackleMark", 5, 5},
    // The mouse's three buttons, and its pointer on the screen.
    {"previousButtons", 0, 7},
    {"mouseButtons", 0, 7},
    {"pointerX", 0, 639},
    {"pointerY", 0, 349},
    {"mouseX", 0, 639},
    {"mouseY", 0, 349},
};

// Reals come back from the file's six-byte form a little rounded, far less than this.
constexpr double kRoundingSlack = 1e-6;

std::string NumberText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// Walks the state and checks each number against its row, stopping at the first fault;
// with `names` set it lists the numeric fields it meets instead.
class RangeCheck {
 public:
  explicit RangeCheck(std::set<std::string>* names = nullptr) : names_(names) {}
  const std::string& Fault() const { return fault_; }

  void operator()(const char* name, const std::int16_t& v) { Check(name, FieldRangeOf(name), v); }
  void operator()(const char* name, const char& v) { Check(name, FieldRangeOf(name), v); }
  void operator()(const char* name, const std::uint8_t& v) { Check(name, FieldRangeOf(name), v); }
  void operator()(const char* name, const double& v) { Check(name, FieldRangeOf(name), v); }
  void operator()(const char*, const bool&) {}
  template <int N>
  void operator()(const char*, const PStr<N>&) {}
  template <typename T, int N>
  void operator()(const char* name, const OneBased<T, N>& v) {
    Each(name, v);
  }
  template <typename T, std::size_t N>
  void operator()(const char* name, const std::array<T, N>& v) {
    Each(name, v);
  }
  void operator()(const char* name, const Grid& v) { Each(name, v.cells); }
  void operator()(const char* name, const TraitGrid& v) { Each(name, v.slots); }
  void operator()(const char*, const SavedViewPort& v) {
    Part("savedViewPort.x1", v.x1), Part("savedViewPort.y1", v.y1);
    Part("savedViewPort.x2", v.x2), Part("savedViewPort.y2", v.y2);
  }
  void operator()(const char*, const gfx::Image&) {}
  void operator()(const char*, void (*const&)()) {}

 private:
  // One row serves every item of an array or a grid.
  template <typename Items>
  void Each(const char* name, const Items& items) {
    const FieldRange* row = FieldRangeOf(name);
    for (const auto& item : items) Item(name, row, item);
  }
  template <typename T>
  void Item(const char* name, const FieldRange* row, const T& v) {
    if constexpr (std::is_arithmetic_v<T>) Check(name, row, v);
  }
  void Item(const char*, const FieldRange*, const RodSlot& v) {
    Part("rods.drawer", v.drawer), Part("rods.lure", v.lure);
    Part("rods.colour", v.colour), Part("rods.state", v.state);
  }
  void Part(const char* name, std::int16_t v) { Check(name, FieldRangeOf(name), v); }

  template <typename T>
  void Check(const char* name, const FieldRange* row, T v) {
    if (names_ != nullptr) {
      names_->insert(name);
      return;
    }
    if (!fault_.empty()) return;
    if (row == nullptr) {
      fault_ = std::string(name) + " has no range";
      return;
    }
    double value = static_cast<double>(v);
    if constexpr (std::is_same_v<T, char>) value = static_cast<unsigned char>(v);
    const double slack = std::is_floating_point_v<T> ? kRoundingSlack : 0;
    if (!std::isfinite(value)) {
      fault_ = std::string(name) + " is not a finite number";
    } else if (value < row->lo - slack || value > row->hi + slack) {
      fault_ = std::string(name) + " is " + NumberText(value) + ", not " + NumberText(row->lo) +
               ".." + NumberText(row->hi);
    }
  }

  std::set<std::string>* names_;
  std::string fault_;
};

}  // namespace

const FieldRange* FieldRangeOf(std::string_view field) {
  const auto found = std::find_if(std::begin(kFieldRanges), std::end(kFieldRanges),
                                  [field](const FieldRange& r) { return r.field == field; });
  return found == std::end(kFieldRanges) ? nullptr : &*found;
}

std::string FirstFieldOutOfRange(const GameState& s) {
  RangeCheck check;
  VisitGameStateFields(s, check);
  return check.Fault();
}

std::vector<std::string> RangeTableGaps() {
  static const GameState blank;
  std::set<std::string> numeric;
  RangeCheck lister(&numeric);
  VisitGameStateFields(blank, lister);
  std::vector<std::string> gaps;
  for (const std::string& name : numeric)
    if (FieldRangeOf(name) == nullptr) gaps.push_back(name + " has no row");
  for (const FieldRange& row : kFieldRanges)
    if (numeric.count(std::string(row.field)) == 0)
      gaps.push_back(std::string(row.field) + " is no numeric field");
  return gaps;
}
