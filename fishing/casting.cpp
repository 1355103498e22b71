// The cast: the checks before it, the throw, the backlash, the drift check and the retrieve.
#include "fishing/casting.h"

#include <cmath>

#include "base/format.h"
#include "base/random.h"
#include "boat/day_clock.h"
#include "boat/drift.h"
#include "fishing/fight.h"
#include "fishing/lure_cell.h"
#include "fishing/snags.h"
#include "lake/map_window.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/speaker.h"
#include "shell/game_state.h"
#include "tackle/catalogue.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/quit.h"
#include "ui/status_fields.h"

namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr int kLineColour = 15;

// Reach in pixels of rods 1..6.
constexpr int kRodReach[6] = {65, 65, 74, 58, 80, 80};

struct Point {
  int x, y;
};

void SetCursor(Point p) {
  gs.castCursorX = static_cast<std::int16_t>(p.x);
  gs.castCursorY = static_cast<std::int16_t>(p.y);
}

void EraseLine() {
  if (!gs.castLineDrawn) return;
  HidePointer();
  XorLine(gs.castOriginX, gs.castOriginY, gs.lureDrawnX, gs.lureDrawnY, kLineColour);
  ShowPointer();
  gs.castLineDrawn = false;
}

void DrawLineTo(int x, int y) {
  EraseLine();
  HidePointer();
  XorLine(gs.castOriginX, gs.castOriginY, x, y, kLineColour);
  ShowPointer();
  gs.lureDrawnX = static_cast<std::int16_t>(x);
  gs.lureDrawnY = static_cast<std::int16_t>(y);
  gs.castLineDrawn = true;
}

void SetCastOrigin() {
  gs.castOriginX = static_cast<std::int16_t>(CellCentreX(gs.boatColumn));
  gs.castOriginY = static_cast<std::int16_t>(CellCentreY(gs.boatRow));
}

void PlayCastSound() {
  if (!gs.soundOn) return;
  for (unsigned hz = 500; hz <= 2300; hz += 100) {
    speaker::Sound(hz);
    clk::Delay(5);
  }
  speaker::NoSound();
}

bool TryBacklash() {
  const bool pro = gs.skillLevel == '2';
  if (gs.skillLevel == '1') {
    if (Random(400) != 0) return false;
  } else if (pro) {
    if (Random(600) != 0) return false;
  } else {
    return false;  // novices never backlash
  }
  EraseLine();
  if (pro) {
    ShowMessageLines({"Your reel backlashed!....", "...5 minutes to untangle the mess."});
  } else {
    ShowMessageLines(
        {"You had a minor backlash in your reel....", "It takes 5 minutes to untangle the mess."});
  }
  // Untangling is not fishing time lost.
  ChargeAndShowTime(300);
  gs.points = static_cast<std::int16_t>(gs.points - (pro ? 5 : 2));
  gs.castEndedEarly = true;
  DrawPointsField();
  return true;
}

// The drift check puts the cast cursor above the boat; while the line is out it leaves the
// cross standing at the cast point, where the retrieve starts from again.
bool DriftEndsCast(Point castPoint) {
  CheckDrift();
  if (gs.driftedThisCheck) {
    EraseLine();
    FlushKeys();
    return true;
  }
  SetCursor(castPoint);
  return false;
}

// Waits until the player reels: Space, or any change of the mouse buttons (a click is two
// changes, so it reels two steps). Other keys are read and ignored; ESC does not stop it.
// The desktop's close asks whether to quit here and now, as it does between casts; a player
// who stays goes on reeling.
void WaitForReel() {
  for (;;) {
    if (kbd::KeyPressed() && ReadWholeKey() == ' ') break;
    if (program::TakeCloseRequest()) QuitGame();
    if (gs.mouseInUse) {
      ReadMouse();
      if (gs.mouseButtons != gs.previousButtons) break;
    }
  }
  gs.lastKey = 0;
  gs.previousButtons = gs.mouseButtons;
}

void StrikeAt(Point castPoint) {
  const Point lure{gs.castCursorX, gs.castCursorY};
  EraseLine();
  if (!gs.mouseInUse) {
    SetCursor(castPoint);
    EraseCastCursor();
  }
  FightFish(lure.x, lure.y);
  if (!gs.mouseInUse) {
    SetCursor(castPoint);
    DrawCastCursor();
  }
  gs.fishOn = false;
}

// The lure comes back 4 pixels at a time along the line to the boat; each sum is rounded to
// whole pixels, so a slanting line moves in unequal steps.
void Retrieve(Point castPoint) {
  const double dx = gs.castOriginX - castPoint.x;
  const double dy = gs.castOriginY - castPoint.y;
  const double distance = std::sqrt(dx * dx + dy * dy);
  gs.castDistance = distance;
  const long n = RoundToWhole(distance / 4);
  if (n < 2) return;
  const double stepX = 4 * dx / distance;
  const double stepY = 4 * dy / distance;
  for (long step = 1; step < n; ++step) {
    CheckSnag();
    if (gs.castEndedEarly) {
      EraseLine();
      SetCursor(castPoint);
      return;
    }
    SetCursor({static_cast<int>(RoundToWhole(gs.castCursorX + stepX)),
               static_cast<int>(RoundToWhole(gs.castCursorY + stepY))});
    const LureCell cell = LureCellAt(gs.castCursorX, gs.castCursorY);
    if (cell.fishCount > 0) TestStrike(cell.column, cell.row);
    // The last Fish Formula cast keeps it only for its first step.
    if (gs.fishFormulaCasts == 0) gs.fishFormulaActive = false;
    if (gs.fishOn) {
      StrikeAt(castPoint);
      return;
    }
    WaitForReel();
    DrawLineTo(gs.castCursorX, gs.castCursorY);
  }
}

}  // namespace

int RodReach() {
  if (gs.selectedRod < 1 || gs.selectedRod > 6) return 0;
  int reach = kRodReach[gs.selectedRod - 1];
  if (gs.lifeJacketOn) reach -= 8;
  if (gs.skillLevel == '0') reach -= 4;
  if (gs.skillLevel == '2') reach += 4;
  return reach;
}

bool AimBehindBoat(char heading, int dxIn, int dyIn) {
  // A zero offset counts as a tenth of a pixel, so due east of the boat is a hair north.
  const double dx = dxIn == 0 ? 0.1 : dxIn;
  const double dy = dyIn == 0 ? 0.1 : dyIn;
  const double a = std::fabs(std::atan(dy / dx) * kDegreesPerRadian);
  switch (heading) {
    case 'a':
      return dy < 0 && a > 45;
    case 'b':
      return dy < 0 && dx > 0 && a > 0 && a < 89;
    case 'c':
      return dx > 0 && a < 45;
    case 'd':
      return dy > 0 && dx > 0 && a > 0 && a < 89;
    case 'e':
      return dy > 0 && a > 45;
    case 'f':
      return dy > 0 && dx < 0 && a < 89;
    case 'g':
      return dx < 0 && a < 45;
    case 'h':
      return dy < 0 && dx < 0 && a > 0 && a < 89;
    default:
      return false;
  }
}

void MakeCast() {
  gs.castLineDrawn = false;
  gs.castEndedEarly = false;
  ComputeSnagClass();
  if (gs.rodText == "No Rod Selected") {
    ShowMessageLines({"You have not selected a rod to use...."});
    return;
  }
  if (gs.lureName == "No Bait") {
    ShowMessageLines({"The rod you selected has no bait attached.", "You cannot cast it!"});
    return;
  }
  SetCastOrigin();
  const Point castPoint{gs.castCursorX, gs.castCursorY};
  const int dx = gs.castOriginX - castPoint.x;
  const int dy = gs.castOriginY - castPoint.y;
  gs.castDistance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  gs.castRefused = AimBehindBoat(gs.heading, dx, dy);
  gs.castTooFar = !gs.castRefused && gs.castDistance > RodReach();
  if (gs.castRefused) {
    ShowMessageLines({"You cannot cast in that direction"});
    return;
  }
  if (gs.castTooFar) {
    ShowMessageLines({"You cannot cast that far with this rod!"});
    return;
  }
  ++gs.badLuckCounter;
  PlayCastSound();
  DrawLineTo(castPoint.x, castPoint.y);
  ++gs.castsMade;
  if (gs.fishFormulaActive && gs.fishFormulaCasts > 0) --gs.fishFormulaCasts;
  ++gs.castsSinceStep;
  ChargeAndShowTime(30);
  if (TryBacklash()) return;
  if (DriftEndsCast(castPoint)) return;
  Retrieve(castPoint);
  EraseLine();
  SetCursor(castPoint);
}
