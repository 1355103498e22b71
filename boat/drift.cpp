// Getting stuck and getting free, and the wind drifting the boat at the PRO level.
#include "boat/drift.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/heading.h"
#include "base/random.h"
#include "base/upper_case.h"
#include "boat/day_clock.h"
#include "boat/motors.h"
#include "boat/movement.h"
#include "lake/lake_file.h"
#include "lake/map_chars.h"
#include "lake/map_window.h"
#include "lake/scrolling.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"

namespace {

// The direction key of the way back; 0 for a key that is no direction.
char OppositeKey(char key) {
  const char heading = HeadingOfKey(key);
  return heading == 0 ? 0 : HeadingKey(Opposite(heading));
}

// The rescuers look east, west, north, south, then the diagonals.
constexpr Offset kRescueOrder[] = {{1, 0},  {-1, 0},  {0, -1}, {0, 1},
                                   {1, -1}, {-1, -1}, {1, 1},  {-1, 1}};

void PutBoatAt(int column, int row) {
  RedrawBoatCell();
  gs.boatColumn = static_cast<std::int16_t>(column);
  gs.boatRow = static_cast<std::int16_t>(row);
  // Drift and the rescue pass by the view's edge handling, so the view follows the boat.
  ScrollViewOverBoat();
}

// The line is only taken off when it is on the screen: at the start of cast mode there is
// none, and drawing it by exclusive-or would leave one behind.
void EraseCastLine() {
  HidePointer();
  if (gs.castLineDrawn)
    XorLine(CellCentreX(gs.boatColumn), CellCentreY(gs.boatRow), gs.castCursorX, gs.castCursorY,
            15);
  gs.castLineDrawn = false;
  if (gs.castModeActive) EraseCastCursor();
  ShowPointer();
}

// The cross goes above the boat only when no cast line is out: a check during a cast that
// did not drift leaves the cross at the cast point, which the line runs to and the
// retrieve starts from, and taking that cross off under the line would leave the line's
// pixels behind.
void PlaceCursorAboveBoat() {
  gs.castCursorX = static_cast<std::int16_t>(CellCentreX(gs.boatColumn));
  gs.castCursorY = static_cast<std::int16_t>(CellAboveCentreY(gs.boatRow));
  if (gs.castModeActive && !gs.castLineDrawn) DrawCastCursor();
}

bool DownwindCell(int* column, int* row) {
  if (gs.windDirection < 1 || gs.windDirection > 8) return false;
  // The wind blows from north, north-east, ... north-west (windDirection 1..8).
  const Offset d = HeadingStep(Opposite(static_cast<char>('a' + gs.windDirection - 1)));
  *column = gs.boatColumn + d.dc;
  *row = gs.boatRow + d.dr;
  return InsideLake(*column, *row);
}

}  // namespace

// The boat may back out the way it came; after backing into trouble it may leave by any
// direction key or forward. A '+' in lastMoveKey matches nothing: deliberately, such a boat
// waits for the rescue.
bool StuckTest(char key) {
  const char k = UpperCase(key);
  const char last = UpperCase(gs.lastMoveKey);
  bool permitted = false;
  if (k == '-') {
    permitted = last != 0 && last == HeadingKey(gs.heading);
  } else if (k == '+') {
    permitted = last == '-' || (last != 0 && last == OppositeKey(HeadingKey(gs.heading)));
  } else if (OppositeKey(k) != 0) {
    permitted = last == '-' || last == OppositeKey(k);
  }
  if (permitted) gs.stuck = false;
  return permitted;
}

void RefuseStuckMove() {
  gs.refusedMoves = static_cast<std::int16_t>(gs.refusedMoves + 1);
  ShowMessageLines({"You are stuck. You cannot move", "in that direction"});
  gs.secondsLost = static_cast<std::int16_t>(gs.secondsLost + 10);
  ChargeAndShowTime(10);
  ConsumeEnergyShown();
  if (gs.refusedMoves > 4) RescueBoat();
}

// No time and no step: the water the helpers pull the boat into does not count as a hazard.
void RescueBoat() {
  gs.refusedMoves = 0;
  gs.lastMoveKey = 0;
  ShowMessageLines({"Just when you thought you were hopelessly",
                    "stuck, a couple of nearby fisherman assist",
                    "you in freeing your boat! You will owe them", "a beer or two later!"});
  for (const Offset& d : kRescueOrder) {
    const int c = gs.boatColumn + d.dc;
    const int r = gs.boatRow + d.dr;
    if (!InsideLake(c, r) || !IsStartWater(MapChar(c, r))) continue;
    HidePointer();
    PutBoatAt(c, r);
    DrawBoat();
    ShowPointer();
    gs.stuck = false;
    gs.lastKey = 0;
    return;
  }
}

void CheckDrift() {
  gs.driftedThisCheck = false;
  if (gs.skillLevel != '2' || gs.castsSinceStep < 12) return;
  gs.castsSinceStep = 0;
  const int gust = Random(10) + 3;
  int column = 0, row = 0;
  // A boat at the map's border with the wind behind it stays where it is.
  if (gs.anchorNotHolding && gs.windSpeed > gust && DownwindCell(&column, &row)) {
    EraseCastLine();
    gs.driftedThisCheck = true;
    FlashMessage("Your boat is drifting...");
    HidePointer();
    PutBoatAt(column, row);
    ShowPointer();
    TakeStep();
  }
  PlaceCursorAboveBoat();
}

void XorPixel(int x, int y, int colour) {
  gfx::PutPixel(x, y, colour ^ gfx::GetPixel(x, y));
}

void XorLine(int x1, int y1, int x2, int y2, int colour) {
  if (std::abs(y2 - y1) < std::abs(x2 - x1)) {
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    const double slope = static_cast<double>(y2 - y1) / (x2 - x1);
    for (int i = 0; i <= x2 - x1; ++i)
      XorPixel(x1 + i, y1 + static_cast<int>(std::lround(i * slope)), colour);
    return;
  }
  if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
  const double slope = y1 == y2 ? 0.0 : static_cast<double>(x2 - x1) / (y2 - y1);
  for (int i = 0; i <= y2 - y1; ++i)
    XorPixel(x1 + static_cast<int>(std::lround(i * slope)), y1 + i, colour);
}

void FlashMessage(std::string_view text) {
  const int x2 = 8 * static_cast<int>(text.size()) + 48;
  HidePointer();
  gfx::Image saved;
  SaveArea(5, 5, x2, 60, saved);
  DrawPanel(5, 5, x2, 60, 4, 15);
  TextAt(15, 30, 15, text);
  clk::Delay(1000);
  RestoreArea(5, 5, saved);
  gs.messageLines[1].clear();
  ShowPointer();
}
