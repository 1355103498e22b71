// The one record of game state. Every subsystem reads and writes its fields directly; the
// save file is a byte image of it (game_state_image.h). Fields stand in their saved order,
// and a line before each run of them names the subsystem folder that owns them: the one
// that says what they hold and what values they take (shell/state_ranges.cpp), and whose
// commands keep them. Any folder reads any field, and others write them where their own
// work has the effect: the day start and the new day (shell/main_loop, boat/day_clock) give
// every subsystem's day fields their start values; an event of one subsystem changes
// another's fields by that one's rules (a landed fish leaves its cell and joins the day's
// catch, a dead battery switches the depth finder and the aerator off, a help page costs
// points); and a few fields are plumbing every window and command loop shares: the key last
// read, the message lines, the mouse's buttons and pointer, the cast cursor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/pstr.h"
#include "platform/graphics.h"

// An array indexed from 1, as the game numbers rods, slots and list entries.
template <typename T, int N>
struct OneBased {
  std::array<T, N> items{};
  T& operator[](int i) { return items.at(static_cast<std::size_t>(i - 1)); }
  const T& operator[](int i) const { return items.at(static_cast<std::size_t>(i - 1)); }
  static constexpr int size() { return N; }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
  bool operator==(const OneBased&) const = default;
};

// Lake grids are declared with 80 columns of 30 rows, column-major: cell (c, r) is element
// c * 30 + r. Columns 0..74 hold the lake.
constexpr int kGridColumns = 80;
constexpr int kGridRows = 30;
constexpr int kLakeColumns = 75;
constexpr int kLakeRows = 30;
inline bool InsideLake(int c, int r) {
  return c >= 0 && c < kLakeColumns && r >= 0 && r < kLakeRows;
}

struct Grid {
  std::array<std::uint8_t, kGridColumns * kGridRows> cells{};
  std::uint8_t& at(int c, int r) { return cells.at(static_cast<std::size_t>(c * kGridRows + r)); }
  std::uint8_t at(int c, int r) const {
    return cells.at(static_cast<std::size_t>(c * kGridRows + r));
  }
  bool operator==(const Grid&) const = default;
};

// One byte per fish slot: slot k of cell (c, r) is element c * 90 + r * 3 + k.
struct TraitGrid {
  std::array<std::uint8_t, kGridColumns * kGridRows * 3> slots{};
  std::uint8_t& at(int c, int r, int k) {
    return slots.at(static_cast<std::size_t>(c * kGridRows * 3 + r * 3 + k));
  }
  std::uint8_t at(int c, int r, int k) const {
    return slots.at(static_cast<std::size_t>(c * kGridRows * 3 + r * 3 + k));
  }
  bool operator==(const TraitGrid&) const = default;
};

// The bait tied on one rod: drawer 1..6, lure number in the drawer, colour number, state.
struct RodSlot {
  std::int16_t drawer = 0;
  std::int16_t lure = 0;
  std::int16_t colour = 0;
  std::int16_t state = 0;
  bool operator==(const RodSlot&) const = default;
};

struct HonorEntry {
  PStr<25> area;
  PStr<25> weightText;
  PStr<25> angler;
  PStr<25> date;
  bool operator==(const HonorEntry&) const = default;
};
using HonorRoll = OneBased<HonorEntry, 10>;

struct SavedViewPort {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool clip = false;
  bool operator==(const SavedViewPort&) const = default;
};

struct GameState {
  // ui/: the mouse pointer's shape.
  // mouse cursor shape in use: 2 hand over the command panel, 3 arrow over the map [start: 3]
  std::int16_t cursorShape = 3;

  // tackle/: the snag class of the lure in use.
  // snag class (0..4) of the lure on the current rod, derived from its drawer and lure index
  // [start: 0]
  std::int16_t snagClass = 0;

  // fishing/: the bait suggestions, the bad-luck count and the dead fish.
  // counter used by the bait-suggestion messages [start: 0 each day]
  std::int16_t suggestionCounter = 0;
  std::int16_t badLuckCounter = 0;  // casts since the last strike or bad-luck suggestion
  std::int16_t deadFish = 0;  // dead-fish penalty count of the day's results [start: 0 each day]

  // tackle/: the rods and the baits tied on them.
  // rods 1..6: four 16-bit words each: tackle-box drawer, lure index in drawer, colour index, state
  // [start: all 0]
  OneBased<RodSlot, 6> rods{};
  // name of the bait tied on each rod 1..6 [start: "No Bait"]
  OneBased<PStr<25>, 6> rodBaitNames{"No Bait", "No Bait", "No Bait",
                                     "No Bait", "No Bait", "No Bait"};

  // fishing/: the cast line and the snag in progress.
  std::int16_t lureDrawnX = 0;  // last drawn lure position x (pixels), for erasing the cast line
  std::int16_t lureDrawnY = 0;  // last drawn lure position y
  bool snagEvent = false;       // snag event in progress

  // shell/: the lake list.
  // lake list is being shown inside the change-lake window (suppresses prompts) [start: 0]
  bool listInWindow = false;

  // fishing/: the cast and the printer.
  bool castEndedEarly = false;  // cast ended early (backlash or snag)
  bool castLineDrawn = false;   // cast line currently drawn (XOR)
  bool printerOk = false;       // the last printer test found the printer ready

  // ui/: a MessageBox option.
  bool msgWaitKey = false;  // MessageBox option: wait for one key [start: 0]

  // fishing/: the bait suggestions given.
  bool suggestionShown1 = false;  // first bait suggestion given [start: 0]
  bool suggestionShown2 = false;  // second bait suggestion given [start: 0]
  bool suggestionShown3 = false;  // third bait suggestion given [start: 0]

  // ui/: a MessageBox option.
  bool msgWaitKeyOrClick = false;  // MessageBox option: wait for a key or a mouse click [start: 0]

  // fishing/: cast mode.
  bool castModeActive = false;  // cast mode running [start: 0]

  // boat/: the outboard's inlet.
  // the outboard's water inlet has clogged (at most once per run of the program) [start: 0]
  bool inletClogged = false;

  // help/: the help screens' viewport.
  // saved graphics viewport (x1, y1, x2, y2 int16, clip bool) of the help screens
  SavedViewPort savedViewPort{};

  // shell/: the exit handler found at start-up.
  // exit handler that was installed before the program's own (buffer of the current run)
  void (*previousExitHandler)() = nullptr;

  // boat/: the weigh-in flag and the day's expenses.
  std::int16_t weighInColumn = 0;  // map column of the weigh-in flag character
  std::int16_t weighInRow = 0;     // map row of the weigh-in flag character
  std::int16_t dollarsOwed = 0;    // cash penalties and expenses, dollars [start: 0 each day]

  // tackle/: the price of the lure in use.
  std::int16_t lurePrice = 0;  // price in dollars of the lure in use [start: 0]

  // shell/: the skill level.
  // skill level as typed: '0' novice, '1' intermediate, '2' PRO (the SkillLevel)
  char skillLevel = 0;

  // help/: the surroundings report.
  std::array<char, 4> surroundChars{};  // map characters ahead, behind, left, right of the boat
  PStr<50> surroundText{};              // description text of one map character
  char surroundChar = 0;                // map character to describe

  // shell/: the angler.
  PStr<25> playerName{};  // angler's name, upper case

  // lake/: the map window's last row and column.
  std::int16_t viewLastRow = 20;  // last screen tile row of the map window (rows 1..20) [start: 20]
  // last screen tile column of the map window (columns 7..39) [start: 39]
  std::int16_t viewLastColumn = 39;

  // ui/: the colours of every subsystem's information windows and of the MessageBox.
  std::int16_t colourWindowFill = 7;    // fill colour of information windows [start: 7]
  std::int16_t colourWindowText = 1;    // text/frame colour of information windows [start: 1]
  std::int16_t colourWindowPrompt = 4;  // prompt colour of information windows [start: 4]
  std::int16_t colourMessageFill = 3;   // MessageBox fill colour [start: 3]
  std::int16_t colourMessageText = 1;   // MessageBox frame and text colour [start: 1]

  // fishing/: the flash colours and the cast cross's colour.
  std::int16_t colourFlashA = 2;      // colour pair A for short flashes [start: 2]
  std::int16_t colourFlashB = 0;      // colour pair A second colour [start: 0]
  std::int16_t colourFlashC = 4;      // colour pair B [start: 4]
  std::int16_t colourFlashD = 15;     // colour pair B second colour [start: 15]
  std::int16_t colourCastCross = 14;  // colour of the keyboard cast cross [start: 14]

  // tackle/: the tackle screens' colours.
  std::int16_t colourTackleFill = 7;   // tackle screens fill colour [start: 7]
  std::int16_t colourTackleText = 15;  // tackle screens text colour [start: 15]
  std::int16_t colourTackleFrame = 1;  // tackle screens frame colour [start: 1]

  // shell/: the lake list.
  std::int16_t listTextY = 0;          // y position of the next line of the lake list / prompts
  OneBased<PStr<30>, 50> lakeNames{};  // lake names of the list, entries 1..50
  OneBased<PStr<12>, 50> lakeFiles{};  // lake file names of the list, entries 1..50

  // fishing/: the honor rolls.
  HonorRoll bigFishRoll{};      // BigFish honor roll, 10 entries of four string[25] [start: empty]
  HonorRoll bigStringerRoll{};  // BigStr honor roll, 10 entries of four string[25] [start: empty]
  double stringerRollThreshold = 0;  // weight of the tenth heaviest-stringer entry
  double fishRollThreshold = 0;      // weight of the tenth big-fish entry

  // lake/: the lake file.
  PStr<30> lakeName{};                // lake name (line 1 of the lake file), upper case
  PStr<3> lakeHeader2{};              // line 2 of the lake file
  PStr<3> lakeHeader3{};              // line 3 of the lake file
  OneBased<PStr<79>, 30> lakeRows{};  // LakeMap rows 0..29

  // shell/: the graphics mode, the area choice and the last key.
  std::int16_t graphDriver = 0;  // graphics driver number of the current run
  std::int16_t graphMode = 0;    // graphics mode number of the current run
  PStr<2> choiceText{};          // area choice as typed (two characters)
  // The last key read [start: 0]. A plain key stays as typed. An extended key is the scan
  // code in the main loop (cleared when its command is done, unless ALT-W found no weigh-in
  // to make) but 0 in cast mode and in every wait that answers (ReadWholeKey). A command
  // leaves its answer here for the loop: ESC ends cast mode whichever command read it, and
  // a weigh-in from cast mode leaves the answer to "Would you like to fish again? ".
  char lastKey = 0;

  // help/: the help file's line.
  PStr<255> helpLine{};  // text line read from a help file

  // ui/: the keyboard flush.
  char flushedKey = 0;  // last key discarded by the keyboard flush

  // boat/: the last move.
  char lastMoveKey = 0;  // key of the last boat move

  // lake/: the grids, the fish being made and the tiles.
  Grid terrain{};              // TerrainGrid: tile number per cell (columns 0..74 used)
  Grid depth{};                // DepthGrid: depth in feet per cell (columns 0..74 used)
  TraitGrid fishAggression{};  // FishGrid trait A per fish slot (1..10)
  TraitGrid fishColour{};      // FishGrid trait B: preferred colour number (1..25)
  TraitGrid fishDrawer{};      // FishGrid trait C: preferred tackle-box drawer (1..6)
  TraitGrid fishLure{};        // FishGrid trait D: preferred lure index in the drawer (1..28)
  Grid fishCount{};            // FishGrid: number of fish per cell (0..3)
  // image buffers of tiles 1..118 (buffer of the current run)
  OneBased<gfx::Image, 118> tileImages{};

  // tackle/: the drawer's colour list.
  OneBased<PStr<15>, 28> drawerColours{};  // working copy of the current drawer's colour list

  // fishing/: the live well and the cast's distance.
  // live-well slots 1..5: fish weight in pounds, 0 = empty [start: 0 each day]
  OneBased<double, 5> liveWell{};
  double castDistance = 0;  // distance boat to cast point, pixels

  // lake/: the translate table and the map window's origin.
  std::array<std::uint8_t, 96> translate{};  // map.trn: tile number for characters 32..127
  std::int16_t viewColumn = 0;               // first map column shown in the map window [start: 0]
  std::int16_t viewRow = 0;                  // first map row shown in the map window [start: 0]

  // ui/: typed text.
  PStr<255> inputText{};  // text typed at the last text prompt
  PStr<30> upperText{};   // text buffer that is converted to upper case

  // boat/: the propeller.
  bool propIntact = true;  // outboard propeller intact [start: 1 each day]

  // fishing/: the weigh-in.
  // the day has been weighed in (offer to fish again) [start: 0 each day]
  bool dayWeighedIn = false;

  // ui/: MessageBox options.
  bool msgPauseLong = false;   // MessageBox option: stay 7 seconds [start: 0]
  bool msgPauseShort = false;  // MessageBox option: stay 3 seconds [start: 0]

  // boat/: the clock's warning and the view's edge.
  bool halfHourWarned = false;  // 30-minute warning given [start: 0 each day]
  bool edgeHandled = false;     // set when the view-edge handling used up a move

  // shell/: the mouse answer and the lake files.
  bool mouseInUse = false;      // the player plays with the mouse [start: 0]
  PStr<13> lakeFile{};          // file name of the current lake
  PStr<13> previousLakeFile{};  // lake file name before the change-lake command

  // fishing/: the Fish Formula.
  bool fishFormulaActive = false;     // Fish Formula active [start: 0 each day]
  std::int16_t fishFormulaCasts = 0;  // Fish Formula casts left [start: 0 each day]

  // lake/: the fish being made.
  std::int16_t newTraitA = 0;  // scratch: trait A of the fish being made
  std::int16_t newTraitC = 0;  // scratch: trait C
  std::int16_t newTraitD = 0;  // scratch: trait D
  std::int16_t newTraitB = 0;  // scratch: trait B

  // fishing/: the weight of the fish.
  std::int16_t weightClass = 0;  // weight class draw of the last fish
  double fishWeight = 0;         // weight of the current fish, pounds [start: 0]
  double weightLanded = 0;       // total weight of fish landed today [start: 0]

  // boat/: the equipment status screen.
  gfx::Image statusScreenSave{};  // saved screen area (equipment status / results)

  // ui/: the MessageBox.
  gfx::Image messageSave{};  // screen area saved under the MessageBox

  // fishing/: the report windows.
  gfx::Image reportSave{};  // screen area saved under live-well, weather and help windows

  // tackle/: the rod box and the tackle box.
  gfx::Image rodBoxSave{};     // screen area saved under the rod box
  gfx::Image tackleBoxSave{};  // screen area saved under the tackle box
  gfx::Image drawerSave{};     // screen area saved under a drawer window
  gfx::Image colourSave{};     // screen area saved under the colour window

  // fishing/: the cast cross and the aerator.
  gfx::Image crossSave{};       // screen area saved under the keyboard cast cross
  PStr<3> aeratorText = "OFF";  // aerator state text [start: "OFF" each day]

  // tackle/: the rod and the drawer in use.
  // description of the selected rod [start: "No Rod Selected" each day]
  PStr<49> rodText = "No Rod Selected";
  std::int16_t selectedRod = 7;  // selected rod 1..6, 7 = none [start: 7 each day]
  // tackle-box drawer of the current lure (1..6) [start: 0, 1 each day]
  std::int16_t currentDrawer = 0;

  // lake/: the water.
  PStr<4> waterTempText = "72.4";  // water temperature text [start: "72.4" then generated]
  std::int16_t waterTemp = 0;      // water temperature, degrees F (50..89)
  PStr<10> waterClarityText{};     // water clarity text
  std::int16_t waterClarity = 0;   // water clarity code 1..6

  // fishing/: the live well.
  std::int16_t liveWellCount = 0;  // fish in the live well (0..5) [start: 0 each day]

  // boat/: the anchor and the battery.
  PStr<5> anchorState = "Up";     // anchor state text "Up", "Down" or "LOST" [start: "Up" each day]
  double batteryPercent = 100.0;  // battery charge in percent [start: 100.0 each day]

  // lake/: the weather.
  PStr<3> airTempText{};           // air temperature text
  std::int16_t airTemp = 0;        // air temperature, degrees F (40..89)
  std::int16_t windDirection = 0;  // wind direction code 1..8 (N, NE, E, SE, S, SW, W, NW)
  PStr<10> windDirectionText{};    // wind direction text
  std::int16_t skyCode = 0;        // sky code 1..6
  PStr<8> skyText{};               // sky text
  double barometer = 0;            // barometric pressure, inches (28.0..30.9)
  PStr<1> barometerTrend{};        // "S", "R" or "F"
  std::int16_t humidity = 0;       // relative humidity, percent (0..99)

  // help/: the depth finder.
  bool lcdOn = true;  // depth finder switched on [start: 1 each day]

  // boat/: the supplies and the time charge.
  // battery charge in units (10000 = full) [start: 10000.0 each day]
  double batteryUnits = 10000.0;
  double gasGallons = 20.0;   // gasoline left, gallons [start: 20.0 each day]
  double batteryPerStep = 0;  // battery units per trolling step [start: 0 each day]
  double gasPerStep = 0;      // gasoline per outboard step, gallons [start: 0 each day]
  // time charge in seconds waiting for the clock [start: 0 each day]
  std::int16_t pendingSeconds = 0;

  // shell/: the screen.
  std::int16_t screenMaxX = 639;  // largest screen x [start: 639]
  std::int16_t screenMaxY = 349;  // largest screen y [start: 349]

  // boat/: the boat's cell.
  std::int16_t boatColumn = 0;  // boat map column (0..74)
  std::int16_t boatRow = 0;     // boat map row (0..29)
  // first cell beside the boat (column, row) for the depth finder
  std::array<std::int16_t, 2> sideCell1{};
  // second cell beside the boat (column, row) for the depth finder
  std::array<std::int16_t, 2> sideCell2{};

  // fishing/: the cast cursor.
  // cast cursor / pointer x, screen pixels [start: boatColumn x 16 + 8 each day]
  std::int16_t castCursorX = 0;
  std::int16_t castCursorY = 0;  // cast cursor / pointer y [start: boatRow x 16 + 8 each day]

  // help/: the depth finder.
  std::int16_t lcdScale = 5;  // depth finder work value [start: 5 each day]

  // boat/: the heading.
  char heading = 'a';  // boat heading 'a'..'h' (N, NE, E, SE, S, SW, W, NW) [start: 'a' each day]

  // ui/: the MessageBox.
  // MessageBox lines 1..8 (eight separate string[70]) [start: empty]
  OneBased<PStr<70>, 8> messageLines{};

  // boat/: the motors.
  bool outboardRunning = false;  // outboard motor running [start: 0 each day]
  bool trollingMotorOn = false;  // trolling motor down and running [start: 0 each day]
  bool paddling = false;         // paddle in use [start: 0 each day]

  // fishing/: the aerator.
  bool aeratorOn = false;  // live-well aerator on [start: 0 each day]

  // boat/: the anchor and the rotation.
  bool anchorLost = false;  // anchor lost [start: 0 each day]
  bool rotating = false;    // boat rotation in progress (cheaper trolling step) [start: 0 each day]

  // ui/: the sound.
  bool soundOn = true;  // sound effects switched on [start: on each day]

  // fishing/: the day's catch.
  double liveWellWeight = 0;    // total weight in the live well, pounds [start: 0 each day]
  std::int16_t fishLanded = 0;  // fish landed today [start: 0 each day]

  // boat/: the clock, the life jacket and the drift.
  std::int16_t refusedMoves = 0;    // moves refused in a row while stuck [start: 0 each day]
  std::int16_t clockMinutes = 0;    // time left: minutes [start: 0 each day]
  std::int16_t clockHours = 6;      // time left: hours [start: 6 each day]
  std::int16_t clockSeconds = 0;    // time left: seconds [start: 0 each day]
  std::int16_t elapsedSeconds = 0;  // seconds used today (limit 21600) [start: 0 each day]
  bool lifeJacketOn = false;        // life jacket worn [start: 0 each day]
  bool stuck = false;               // boat stuck [start: 0 each day]
  // drift allowed (anchor up or lost) [start: PRO: 1, else 0 (per lake choice)]
  bool anchorNotHolding = false;
  bool driftedThisCheck = false;  // the boat drifted during the last drift check

  // lake/: the wind.
  std::int16_t windSpeed = 0;  // wind speed, miles per hour (0..20)
  PStr<10> windSpeedText{};    // wind speed text

  // fishing/: the cast.
  bool castTooFar = false;   // cast too far
  bool castRefused = false;  // cast direction refused [start: 0 each day]

  // tackle/: the lure in use.
  std::int16_t colourTackleMark = 5;  // tackle screens highlight colour [start: 5]
  std::int16_t currentLure = 1;       // lure index within the drawer (1..28) [start: 1 each day]
  // name of the current lure [start: "Straight Rapala" each day]
  PStr<40> lureName = "Straight Rapala";
  std::int16_t drawerLureCount = 0;  // number of lures in the drawer whose bait list is open

  // fishing/: the day's casts and lost lures.
  std::int16_t castsMade = 0;  // casts made today [start: 0 each day]
  std::int16_t luresLost = 0;  // lures lost today [start: 0 each day]

  // tackle/: the colour in use.
  // colour number of the current lure: position in its drawer's colour list (1..25) [start: 1]
  std::int16_t currentColour = 1;
  PStr<20> colourName = "Black";       // name of the current colour [start: "Black" each day]
  std::int16_t drawerColourCount = 0;  // number of entries of drawerColours in use

  // fishing/: the fight and the time lost.
  bool fishOn = false;           // a fish has struck
  std::int16_t lostHours = 0;    // fishing time lost, whole hours (results) [start: 0 each day]
  std::int16_t lostMinutes = 0;  // fishing time lost, minutes (results) [start: 0 each day]

  // boat/: the day's losses, citations and points.
  // seconds lost to accidents, citations, getting stuck [start: 0 each day]
  std::int16_t secondsLost = 0;
  std::int16_t citations = 0;  // life-jacket citations [start: 0 each day]
  std::int16_t points = 0;     // points [start: 0 each day]

  // help/: the help topic.
  std::int16_t helpTopic = 0;  // help topic shown

  // boat/: the drift's casts and the aerator's time.
  std::int16_t castsSinceStep = 0;  // casts since the last boat step [start: 0 each day]
  std::int16_t aeratorSeconds = 0;  // seconds run with the aerator on [start: 0 each day]

  // shell/: the mouse answer.
  PStr<1> mouseAnswer{};  // answer to the mouse question

  // boat/: the outboard's speed.
  std::int16_t outboardSpeed = 0;  // outboard speed 1..5

  // shell/: the restore.
  bool restoredGame = false;  // the game was just restored from the save file [start: 0]

  // help/: the help page and the glossary.
  OneBased<PStr<80>, 8> pageLines{};  // the help page being shown
  std::int16_t pageRecord = 0;        // number of the next record to read from the open topic file
  // last glossary search text, upper case; words containing it are drawn in red on help pages
  // [start: empty]
  PStr<255> glossaryTerm{};

  // shell/: the main loop.
  bool quitLoop = false;  // leave the main loop and start a new day [start: 0]

  // fishing/: the cast's origin.
  std::int16_t castOriginX = 0;  // cast origin x (pixels)
  std::int16_t castOriginY = 0;  // cast origin y (pixels)

  // ui/: the mouse pointer.
  bool pointerDrawn = false;         // the mouse pointer is drawn on the screen [start: 0]
  std::int16_t previousButtons = 0;  // mouse button state seen last [start: 0]
  std::int16_t mouseButtons = 0;     // mouse button state just read
  std::int16_t pointerX = 0;         // x where the pointer is drawn [start: 0]
  std::int16_t pointerY = 0;         // y where the pointer is drawn [start: 0]
  std::int16_t mouseX = 0;           // x just read from the mouse driver [start: 0]
  std::int16_t mouseY = 0;           // y just read from the mouse driver [start: 0]
  gfx::Image pointerSave{};          // screen area saved under the pointer (12 x 16)

  // boat/: the citations' bar.
  // Not one of the record's fields: saved in the first spare byte after them
  // (kDisqualifiedOffset), so save files keep their size and older ones read as false.
  bool disqualified = false;  // a citation has barred the day's weigh-in
};

// The record's size where the game is built (a 64-bit libstdc++, Emscripten's libc++). A
// field added, taken away or changed needs its place in VisitGameStateFields
// (game_state_image.h), which the save image and the restore go by, and a numeric one its
// row in state_ranges.cpp; then set the new size here. The record's test
// (tests/shell/game_state_test.cpp) checks that the walk covers every byte, so a field that
// fits where padding was, and leaves the size alone, is caught there.
#if defined(__EMSCRIPTEN__)
static_assert(sizeof(GameState) == 41520, "a field changed: see VisitGameStateFields");
#elif defined(__GLIBCXX__) && __SIZEOF_POINTER__ == 8
static_assert(sizeof(GameState) == 48816, "a field changed: see VisitGameStateFields");
#endif

// The one game state of the run.
extern GameState gs;
