// Moving and turning the boat one cell or one eighth of a turn at a time, the view's edge,
// and the fixed work after every step.
#include "boat/movement.h"

#include <array>
#include <string_view>

#include "base/upper_case.h"
#include "boat/anchor.h"
#include "boat/day_clock.h"
#include "boat/drift.h"
#include "boat/hazards.h"
#include "boat/motors.h"
#include "help/lcd.h"
#include "lake/map_window.h"
#include "lake/scrolling.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"

namespace {

struct Compass {
  int dc, dr;
  char key;  // the direction key of the heading
};
// Headings 'a'..'h', clockwise from north.
constexpr std::array<Compass, 8> kCompass = {{
    {0, -1, 'W'},
    {1, -1, 'E'},
    {1, 0, 'D'},
    {1, 1, 'C'},
    {0, 1, 'X'},
    {-1, 1, 'Z'},
    {-1, 0, 'A'},
    {-1, -1, 'Q'},
}};

const Compass& CompassOf(char heading) {
  const int i = heading - 'a';
  return kCompass[static_cast<std::size_t>(i >= 0 && i < 8 ? i : 0)];
}

char Opposite(char heading) {
  return static_cast<char>('a' + (heading - 'a' + 4) % 8);
}

// The heading a direction letter stands for; 0 for none.
char HeadingOfKey(char key) {
  const char letter = UpperCase(key);
  for (std::size_t i = 0; i < kCompass.size(); ++i)
    if (kCompass[i].key == letter) return static_cast<char>('a' + i);
  return 0;
}

char HeadingOfMoveKey(char key) {
  if (key == '+') return gs.heading;
  if (key == '-') return Opposite(gs.heading);
  return HeadingOfKey(key);
}

void ShowBoat() {
  HidePointer();
  DrawBoat();
  ShowPointer();
}

void RefuseWithoutPropulsion() {
  ShowMessageLines({"You need to start the outboard, lower the",
                    "trolling motor or use the paddle before you", "can move the boat...."});
}

bool LeavesView(const Compass& move) {
  const int column = gs.boatColumn - gs.viewColumn;
  const int row = gs.boatRow - gs.viewRow;
  return (move.dr < 0 && row == 0) || (move.dr > 0 && row == kWindowRows - 1) ||
         (move.dc < 0 && column == 0) || (move.dc > 0 && column == kWindowColumns - 1);
}

bool LeavesMap(const Compass& move) {
  return !InsideLake(gs.boatColumn + move.dc, gs.boatRow + move.dr);
}

// The view can scroll no further in any component of the move.
bool AtMapEnd(const Compass& move) {
  const bool rowBlocked = (move.dr < 0 && gs.viewRow == 0) ||
                          (move.dr > 0 && gs.viewRow == kLastViewRow) || move.dr == 0;
  const bool columnBlocked = (move.dc < 0 && gs.viewColumn == 0) ||
                             (move.dc > 0 && gs.viewColumn == kLastViewColumn) || move.dc == 0;
  return rowBlocked && columnBlocked;
}

// The scroll commands are named for the way the picture moves: scrolling the view north
// moves the picture down, and so on. North or south goes first.
void ScrollViewToward(const Compass& move) {
  if (move.dr < 0) ScrollDown();
  if (move.dr > 0) ScrollUp();
  if (move.dc > 0) ScrollLeft();
  if (move.dc < 0) ScrollRight();
}

// The carried-out move, the same for every move key: the boat leaves its cell for the
// neighbour in `direction` and the step's work follows.
void StepBoat(char typedKey, char direction) {
  gs.lastMoveKey = typedKey;
  RedrawBoatCell();
  const Compass& move = CompassOf(direction);
  gs.boatColumn = static_cast<std::int16_t>(gs.boatColumn + move.dc);
  gs.boatRow = static_cast<std::int16_t>(gs.boatRow + move.dr);
  TakeStep();
  gs.refusedMoves = 0;
}

// The first checks of every move: the view's edge, the stuck test, the propulsion. False
// when the move is used up or refused.
bool MayMove(char typedKey) {
  HandleViewEdge(typedKey);
  if (gs.edgeHandled) {
    gs.edgeHandled = false;
    return false;
  }
  if (gs.stuck) {
    if (!StuckTest(typedKey)) {
      RefuseStuckMove();
      return false;
    }
    gs.stuck = false;
  }
  if (!PropulsionInUse()) {
    RefuseWithoutPropulsion();
    return false;
  }
  return true;
}

// The key as the player typed it, letter case kept: the dispatch hands on the upper-cased
// key, lastKey still holds the typed one.
char TypedKey(char key) {
  return UpperCase(gs.lastKey) == UpperCase(key) ? gs.lastKey : key;
}

int StepSeconds() {
  if (gs.trollingMotorOn) return TrollingStepSeconds();
  if (gs.paddling) return 120;
  if (gs.outboardRunning) return OutboardStepSeconds(gs.outboardSpeed);
  return 0;  // a drift step without propulsion, or the day's first step
}

bool AnchorDown() {
  return gs.anchorState == "Down";
}

void ShowTimeField() {
  HidePointer();
  DrawTimeField();
  ShowPointer();
}

void ShowGasField() {
  if (!gs.outboardRunning) return;
  HidePointer();
  DrawGasField();
  ShowPointer();
}

}  // namespace

int HeadingColumnStep(char heading) {
  return CompassOf(heading).dc;
}

int HeadingRowStep(char heading) {
  return CompassOf(heading).dr;
}

void MoveInDirection(char key) {
  const char typed = TypedKey(key);
  if (HeadingOfKey(typed) == 0 || !MayMove(typed)) return;
  gs.heading = HeadingOfKey(typed);
  StepBoat(typed, gs.heading);
}

void MoveForward() {
  if (!MayMove('+')) return;
  StepBoat('+', gs.heading);
}

// The heading does not change: the boat backs out the way it faces from.
void MoveBack() {
  if (!MayMove('-')) return;
  StepBoat('-', Opposite(gs.heading));
}

void HandleViewEdge(char key) {
  const char direction = HeadingOfMoveKey(key);
  if (direction == 0) return;
  const Compass& move = CompassOf(direction);
  const bool leavesView = LeavesView(move);
  if (!leavesView && !LeavesMap(move)) return;
  gs.edgeHandled = true;
  // Only a boat outside the window could make a move that stays in the view but leaves the
  // map; it is refused like the map's end all the same.
  if (!leavesView || AtMapEnd(move)) {
    ShowMessageLines(
        {"You have reached the end of the map.", "You cannot run the boat off the screen..."});
    return;
  }
  ScrollViewToward(move);
  // The boat keeps its cell but turns the way it was going; backing with '-' therefore
  // leaves it facing the way it backed.
  gs.heading = direction;
  RedrawBoatCell();
  ShowBoat();
}

void TakeStep() {
  gs.castsSinceStep = 0;
  ShowBoat();
  UpdateSideCells();
  DrawLcd();
  if (gs.outboardRunning) gs.gasPerStep = GasPerStepAtSpeed(gs.outboardSpeed);
  ConsumeEnergyShown();
  ShowGasField();
  gs.stuck = false;
  gs.pendingSeconds = static_cast<std::int16_t>(gs.pendingSeconds + StepSeconds());
  ChargeTime();
  CheckHazards();
  if (gs.outboardRunning && AnchorDown()) AnchorLossCheck();
  if (gs.outboardRunning && !gs.lifeJacketOn) CitationCheck();
  if (gs.paddling && AnchorDown()) AnchorDragCheck();
  ShowTimeField();
}

void Rotate(bool clockwise) {
  if (gs.stuck) {
    ShowMessageLines({"Your boat is hung up. It cannot rotate."});
    ChargeAndShowTime(10);
    ConsumeEnergyShown();
    gs.lastKey = 0;
    return;
  }
  if (!PropulsionInUse()) {
    RefuseWithoutPropulsion();
  } else {
    gs.heading = static_cast<char>('a' + (gs.heading - 'a' + (clockwise ? 1 : 7)) % 8);
    gs.rotating = true;  // the trolling motor draws its lighter turning rate
    ConsumeEnergyShown();
    ChargeAndShowTime(5);
    UpdateSideCells();
    DrawLcd();
  }
  RedrawBoatCell();
  ShowBoat();
}

void RedrawBoatCell() {
  HidePointer();
  const int c = gs.boatColumn, r = gs.boatRow;
  DrawTile(InsideLake(c, r) ? gs.terrain.at(c, r) : 1, CellScreenX(c), CellScreenY(r),
           gfx::kCopyPut);
  ShowPointer();
}

// The depth finder reads the cells square to the heading, port first, one row north of
// the neighbours themselves.
void UpdateSideCells() {
  // Port is a quarter turn counter-clockwise from the heading, starboard clockwise.
  const Compass& port = CompassOf(static_cast<char>('a' + (gs.heading - 'a' + 6) % 8));
  const Compass& starboard = CompassOf(static_cast<char>('a' + (gs.heading - 'a' + 2) % 8));
  gs.sideCell1 = {static_cast<std::int16_t>(gs.boatColumn + port.dc),
                  static_cast<std::int16_t>(gs.boatRow + port.dr - 1)};
  gs.sideCell2 = {static_cast<std::int16_t>(gs.boatColumn + starboard.dc),
                  static_cast<std::int16_t>(gs.boatRow + starboard.dr - 1)};
}

// Only the first 26 rows and the first 50 columns are searched, and the last flag found
// wins: deliberate, the weigh-in has always been found so.
void LocateWeighInFlag() {
  for (int r = 0; r <= 25; ++r) {
    const PStr<79>& row = gs.lakeRows[r + 1];
    for (int p = 1; p <= 50 && p <= row.size(); ++p) {
      if (row[p - 1] != '{') continue;
      gs.weighInColumn = static_cast<std::int16_t>(p - 1);
      gs.weighInRow = static_cast<std::int16_t>(r);
    }
  }
}
