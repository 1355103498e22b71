// Cast mode: the second command loop, with the cast cursor on the lake view.
#include "fishing/cast_mode.h"

#include "base/command_observer.h"
#include "base/upper_case.h"
#include "boat/day_clock.h"
#include "boat/drift.h"
#include "boat/motors.h"
#include "boat/panel.h"
#include "fishing/casting.h"
#include "fishing/snags.h"
#include "lake/map_window.h"
#include "lake/scrolling.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/quit.h"
#include "ui/status_fields.h"

namespace {

constexpr int kCursorStep = 8;

// Set when a weigh-in took place: cast mode ends at once and a new day follows.
bool weighedInFromCastMode = false;

// The cursor keys move the cross within x 8..632 and y 8..336.
bool CursorMayMove(int dx, int dy) {
  if (dx < 0 && !(gs.castCursorX > 8)) return false;
  if (dx > 0 && !(gs.castCursorX < 631)) return false;
  if (dy < 0 && !(gs.castCursorY > 8)) return false;
  if (dy > 0 && !(gs.castCursorY < 331)) return false;
  return true;
}

void HandleCastKey(const CastModeDispatch& dispatch) {
  const char key = kbd::ReadKey();
  if (key != 0) {
    gs.lastKey = key;
    dispatch.key(UpperCase(key));
    return;
  }
  const int scan = static_cast<unsigned char>(kbd::ReadKey());
  gs.lastKey = 0;  // a scan code is no answer key
  dispatch.extendedKey(scan);
}

// Over the command panel a click runs the command of its zone; the cast zone does nothing.
void PanelClick(const CastModeDispatch& dispatch) {
  const int zone = HitTest(gs.pointerX, gs.pointerY, static_cast<int>(kCommandHotspots.size()),
                           kCommandHotspots.data());
  if (zone != 0) dispatch.click(zone);
}

// Returns true when the right button asks to leave cast mode.
bool HandleCastMouse(const CastModeDispatch& dispatch) {
  FollowMouseWithPanelShape();
  if (gs.pointerX < 110) {
    FollowMouseWithPanelShape();
    if (gs.mouseButtons != gs.previousButtons) {
      gs.previousButtons = gs.mouseButtons;
      if (gs.mouseButtons == 2) return true;
      if (gs.mouseButtons != 0) PanelClick(dispatch);
    }
  }
  gs.castCursorX = gs.pointerX;
  gs.castCursorY = gs.pointerY;
  if (gs.mouseButtons != gs.previousButtons) {
    gs.previousButtons = gs.mouseButtons;
    if (gs.mouseButtons == 1) MakeCast();
    if (gs.mouseButtons == 2) return true;
  }
  return false;
}

void BadLuckCheck() {
  if (gs.skillLevel == '0' && gs.badLuckCounter == 15 && gs.liveWellWeight < 6.0) ShowBadLuckHint();
}

void EnterCastMode() {
  gs.castModeActive = true;
  DrawBottomLine();
  CheckDrift();
  PlaceCastCursorAboveBoat();
}

void LeaveCastMode() {
  gs.castModeActive = false;
  EraseCastCursor();
  gs.lastKey = 0;
  DrawBottomLine();
}

}  // namespace

void MoveCastCursor(int dx, int dy) {
  if (!CursorMayMove(dx, dy)) return;
  EraseCastCursor();
  gs.castCursorX = static_cast<std::int16_t>(gs.castCursorX + kCursorStep * dx);
  gs.castCursorY = static_cast<std::int16_t>(gs.castCursorY + kCursorStep * dy);
  DrawCastCursor();
}

void RefuseInCastMode() {
  ShowMessageLines({"Changing lakes while in cast mode", "is not permitted. You can exit from",
                    "cast mode after this message clears", "by pressing ESC. Then you can change",
                    "lakes using the ALT-L command keys.", "", "Press any key..."},
                   BoxCloses::kOnKey);
  gs.lastKey = 0;  // even an ESC that closed the box does not end cast mode
}

void EndCastModeForNewDay() {
  const char answer = gs.lastKey;
  // The cross goes with the day it stood on: the map is drawn anew below, but a cross over
  // the panel or the status bar would stay.
  EraseCastCursor();
  DrawViewAtOrigin();
  gs.quitLoop = true;  // the main loop begins the next day on the same lake
  gs.lastKey = answer;
  weighedInFromCastMode = true;
}

// A cross still standing elsewhere is taken off by the draw itself.
void PlaceCastCursorAboveBoat() {
  gs.castCursorX = static_cast<std::int16_t>(CellCentreX(gs.boatColumn));
  gs.castCursorY = static_cast<std::int16_t>(CellAboveCentreY(gs.boatRow));
  DrawCastCursor();
}

void RunCastMode(const CastModeDispatch& dispatch) {
  weighedInFromCastMode = false;
  EnterCastMode();
  for (;;) {
    CommandDone();
    BadLuckCheck();
    if (gs.outboardRunning) CheckWaterInlet();
    if (gs.mouseInUse && HandleCastMouse(dispatch)) break;
    if (weighedInFromCastMode) break;
    if (kbd::KeyPressed()) HandleCastKey(dispatch);
    if (program::TakeCloseRequest()) QuitGame();  // the desktop's close, asked as ALT-Q is
    if (weighedInFromCastMode) break;
    if (gs.lastKey == kbd::kEsc) break;
  }
  if (weighedInFromCastMode) {
    // A completed weigh-in leaves without the usual leaving steps.
    gs.castModeActive = false;
    return;
  }
  LeaveCastMode();
}
