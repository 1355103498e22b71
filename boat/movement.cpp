// Moving and turning the boat one cell or one eighth of a turn at a time, the view's edge,
// and the fixed work after every step.
#include "boat/movement.h"

#include "base/heading.h"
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

// The heading a direction letter of either case stands for; 0 for none.
char HeadingOfLetter(char key) {
  return HeadingOfKey(UpperCase(key));
}

char HeadingOfMoveKey(char key) {
  if (key == '+') return gs.heading;
  if (key == '-') return Opposite(gs.heading);
  return HeadingOfLetter(key);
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

bool LeavesView(const Offset& move) {
  const int column = gs.boatColumn - gs.viewColumn;
  const int row = gs.boatRow - gs.viewRow;
  return (move.dr < 0 && row == 0) || (move.dr > 0 && row == kWindowRows - 1) ||
         (move.dc < 0 && column == 0) || (move.dc > 0 && column == kWindowColumns - 1);
}

bool LeavesMap(const Offset& move) {
  return !InsideLake(gs.boatColumn + move.dc, gs.boatRow + move.dr);
}

// The view can scroll no further in any component of the move.
bool AtMapEnd(const Offset& move) {
  const bool rowBlocked = (move.dr < 0 && gs.viewRow == 0) ||
                          (move.dr > 0 && gs.viewRow == kLastViewRow) || move.dr == 0;
  const bool columnBlocked = (move.dc < 0 && gs.viewColumn == 0) ||
                             (move.dc > 0 && gs.viewColumn == kLastViewColumn) || move.dc == 0;
  return rowBlocked && columnBlocked;
}

// The scroll commands are named for the way the picture moves: scrolling the view north
// moves the picture down, and so on. North or south goes first.
void ScrollViewToward(const Offset& move) {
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
  const Offset move = HeadingStep(direction);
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

void MoveInDirection(char key) {
  const char typed = TypedKey(key);
  if (HeadingOfLetter(typed) == 0 || !MayMove(typed)) return;
  gs.heading = HeadingOfLetter(typed);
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
  const Offset move = HeadingStep(direction);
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
    gs.heading = Turned(gs.heading, clockwise ? 1 : 7);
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
  const Offset port = HeadingStep(Turned(gs.heading, 6));
  const Offset starboard = HeadingStep(Turned(gs.heading, 2));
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
