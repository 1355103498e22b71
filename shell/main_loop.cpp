// The day start, the resumption after a restore, and the loop that runs one command per
// key or click for the rest of the program's life.
#include "shell/main_loop.h"

#include "base/command_observer.h"
#include "base/upper_case.h"
#include "boat/angler_log.h"
#include "boat/day_clock.h"
#include "boat/motors.h"
#include "boat/movement.h"
#include "boat/panel.h"
#include "fishing/cast_mode.h"
#include "help/lcd.h"
#include "lake/boat_start.h"
#include "lake/fish.h"
#include "lake/map_window.h"
#include "lake/scrolling.h"
#include "lake/weather.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "shell/dispatch.h"
#include "shell/game_state.h"
#include "tackle/catalogue.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/quit.h"
#include "ui/status_fields.h"
#include "ui/tunes.h"

namespace {

void ResetDayCounters() {
  gs.dayWeighedIn = false;
  gs.msgPauseLong = false;
  gs.quitLoop = false;
  gs.fishFormulaActive = false;
  gs.fishFormulaCasts = 0;
  gs.propIntact = true;
  gs.elapsedSeconds = 0;
  gs.points = 0;
  gs.refusedMoves = 0;
  gs.aeratorSeconds = 0;
  gs.castsSinceStep = 0;
  gs.halfHourWarned = false;
  gs.dollarsOwed = 0;
  gs.citations = 0;
  gs.disqualified = false;  // a disqualification lasts its own day
  gs.secondsLost = 0;
  gs.lostHours = 0;
  gs.lostMinutes = 0;
  gs.deadFish = 0;
  gs.anchorState = "Up";
}

void ResetBoatAndSupplies() {
  gs.gasGallons = 20.0;
  gs.batteryUnits = 10000.0;
  gs.batteryPercent = 100.0;
  gs.outboardRunning = gs.trollingMotorOn = gs.paddling = gs.aeratorOn = false;
  gs.liveWellWeight = 0.0;
  gs.luresLost = 0;
  gs.fishLanded = 0;
  gs.weightLanded = 0.0;
  gs.castRefused = false;
  gs.currentLure = 1;
  gs.currentDrawer = 1;
  gs.stuck = gs.lifeJacketOn = gs.anchorLost = false;
  gs.clockHours = 6;  // six hours left
  gs.clockMinutes = 0;
  gs.clockSeconds = 0;
  for (double& slot : gs.liveWell) slot = 0.0;
  gs.batteryPerStep = 0.0;
  gs.pendingSeconds = 0;
  gs.rotating = false;
  gs.gasPerStep = 0.0;
  gs.lcdScale = 5;
}

void ResetBoatPlaceAndTackle() {
  PlaceBoatAtStart();
  gs.castCursorX = static_cast<std::int16_t>(gs.boatColumn * 16 + 8);
  gs.castCursorY = static_cast<std::int16_t>(gs.boatRow * 16 + 8);
  gs.castsMade = 0;
  gs.heading = 'a';
  gs.lcdOn = true;
  gs.aeratorText = "OFF";
  gs.rodText = "No Rod Selected";
  gs.selectedRod = 7;  // no rod
  gs.lureName = "Straight Rapala";
  gs.colourName = "Black";
  gs.waterTempText = "72.4";
  gs.liveWellCount = 0;
}

void DrawStatusFields() {
  DrawTimeField();
  DrawGasField();
  DrawPointsField();
  DrawBatteryField();
}

void UpdateShapeFromPointer() {
  // A pointer exactly at x 115 keeps the shape it has.
  if (gs.pointerX < 115) gs.cursorShape = kHandShape;
  if (gs.pointerX > 115) gs.cursorShape = kArrowShape;
}

void HandleKey() {
  const char key = kbd::ReadKey();
  gs.lastKey = key;
  if (key != 0) {
    DispatchKey(Loop::kMain, UpperCase(key));
    return;
  }
  const int scan = static_cast<unsigned char>(kbd::ReadKey());
  gs.lastKey = static_cast<char>(scan);
  DispatchExtendedKey(Loop::kMain, scan);
  // A weigh-in that did not take place returns to the loop with the key left as it was.
  if (scan == kbd::kAltW && !gs.dayWeighedIn) return;
  gs.lastKey = 0;
}

// The desktop's close asks "Are you sure you want to QUIT?" as the quit command does.
void HandleCloseRequest() {
  if (!program::TakeCloseRequest()) return;
  QuitGame();
  gs.lastKey = 0;
}

void HandleMouse() {
  FollowMouseWithPanelShape();
  if (gs.mouseButtons != gs.previousButtons) {
    gs.previousButtons = gs.mouseButtons;
    // Only a change to the left button alone is a click; its release is not.
    if (gs.mouseButtons == 1) {
      const int hotspot =
          HitTest(gs.pointerX, gs.pointerY, static_cast<int>(kCommandHotspots.size()),
                  kCommandHotspots.data());
      if (hotspot != 0) DispatchClick(Loop::kMain, hotspot);
    }
  }
  DrawBoat();
  gs.castCursorX = gs.pointerX;
  gs.castCursorY = gs.pointerY;
}

}  // namespace

void DayStart() {
  // A new day's screen holds no cross, whatever the last day left saved.
  ForgetCastCursor();
  gs.suggestionCounter = 0;
  gs.soundOn = false;  // the toggle below switches it on: every day begins with sound
  ToggleSound();
  DrawBottomLine();
  ResetDayCounters();
  ResetBoatAndSupplies();
  ResetBoatPlaceAndTackle();
  ComputeSnagClass();
  StockLake();
  MakeWeather();
  MakeWater();
  FlushKeys();
  gs.viewColumn = 0;
  gs.viewRow = 0;
  // A start cell outside the window drawn at the origin (the fallback to the lake's last
  // open water can be anywhere) brings the view over the boat.
  ScrollViewOverBoat();
  RefreshPanelAndStatusBar();
  DrawStatusFields();
  ConsumeEnergy();
  // lcdOn is set above, so this switches the depth finder off and charges its time:
  // deliberately, every day begins with the depth finder off.
  ToggleLcd();
  gs.lastKey = 0;
  LogDayBegun();
  TakeStep();
}

void ResumeRestored() {
  // A game saved with the boat outside the window comes back with the view over it.
  MoveViewOverBoat();
  DrawMapWindow(gs.viewColumn, gs.viewRow);
  gs.restoredGame = false;
  gs.soundOn = !gs.soundOn;  // the toggle puts the saved setting back and redraws it
  ToggleSound();
  RefreshPanelAndStatusBar();
  DrawStatusFields();
  DrawLcd();
  ConsumeEnergy();
  DrawBottomLine();
  LogDayBegun();  // the log counts a restored day as a day of its own
  TakeStep();
}

void StartNewDay() {
  DrawViewAtOrigin();
  DayStart();
}

void MainLoop() {
  for (;;) {
    if (gs.quitLoop) DayStart();
    CommandDone();
    if (gs.mouseInUse) UpdateShapeFromPointer();
    if (gs.outboardRunning) CheckWaterInlet();
    if (kbd::KeyPressed()) HandleKey();
    HandleCloseRequest();
    if (gs.mouseInUse) HandleMouse();
  }
}
