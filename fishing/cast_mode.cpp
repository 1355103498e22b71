// Cast mode: the second command loop, with the cast cursor on the lake view.
#include "fishing/cast_mode.h"

#include "base/upper_case.h"
#include "boat/anchor.h"
#include "boat/day_clock.h"
#include "boat/drift.h"
#include "boat/equipment_status.h"
#include "boat/motors.h"
#include "boat/movement.h"
#include "boat/panel.h"
#include "fishing/aerator.h"
#include "fishing/casting.h"
#include "fishing/fight.h"
#include "fishing/honor_rolls.h"
#include "fishing/live_well.h"
#include "fishing/snags.h"
#include "fishing/weigh_in.h"
#include "help/help_menu.h"
#include "help/lcd.h"
#include "lake/contour.h"
#include "lake/map_window.h"
#include "lake/scrolling.h"
#include "lake/weather.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "shell/boss.h"
#include "shell/dispatch.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/quit.h"
#include "shell/save_game.h"
#include "tackle/rod_box.h"
#include "tackle/tackle_box.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"
#include "ui/tunes.h"

namespace {

constexpr int kCastHotspot = 11;
constexpr int kCursorStep = 8;

// Set when a weigh-in took place: cast mode ends at once and a new day follows.
bool weighedInFromCastMode = false;

// The cursor keys: how far each moves the cross, within x 8..632 and y 8..336.
struct CursorMove {
  int scan, dx, dy;
};
constexpr CursorMove kCursorMoves[] = {
    {kbd::kUp, 0, -1},    {kbd::kDown, 0, 1},  {kbd::kLeft, -1, 0}, {kbd::kRight, 1, 0},
    {kbd::kHome, -1, -1}, {kbd::kPgUp, 1, -1}, {kbd::kEnd, -1, 1},  {kbd::kPgDn, 1, 1},
};

bool CursorMayMove(int dx, int dy) {
  if (dx < 0 && !(gs.castCursorX > 8)) return false;
  if (dx > 0 && !(gs.castCursorX < 631)) return false;
  if (dy < 0 && !(gs.castCursorY > 8)) return false;
  if (dy > 0 && !(gs.castCursorY < 331)) return false;
  return true;
}

void MoveCursor(int dx, int dy) {
  if (!CursorMayMove(dx, dy)) return;
  EraseCastCursor();
  gs.castCursorX = static_cast<std::int16_t>(gs.castCursorX + kCursorStep * dx);
  gs.castCursorY = static_cast<std::int16_t>(gs.castCursorY + kCursorStep * dy);
  DrawCastCursor();
}

// Every boat move takes the cross off first and puts the cursor above the boat afterwards.
template <void (*Move)()>
void WithCursorAboveBoat() {
  EraseCastCursor();
  Move();
  PlaceCastCursorAboveBoat();
}
void MoveByKey(char key) {
  EraseCastCursor();
  MoveInDirection(key);
  PlaceCastCursorAboveBoat();
}
void RotateLeft() {
  Rotate(false);
}
void RotateRight() {
  Rotate(true);
}

void RefuseLakeChange() {
  ShowMessageLines({"Changing lakes while in cast mode", "is not permitted. You can exit from",
                    "cast mode after this message clears", "by pressing ESC. Then you can change",
                    "lakes using the ALT-L command keys.", "", "Press any key..."},
                   BoxCloses::kOnKey);
  gs.lastKey = 0;  // even an ESC that closed the box does not end cast mode
}

void WeighInFromCastMode() {
  WeighIn();
  if (!gs.dayWeighedIn) return;
  if (UpperCase(AskQuestion({"Would you like to fish again? "})) != 'Y') QuitGame();
  const char answer = gs.lastKey;
  // The cross goes with the day it stood on: the map is drawn anew below, but a cross over
  // the panel or the status bar would stay.
  EraseCastCursor();
  gs.viewColumn = 0;
  gs.viewRow = 0;
  DrawMapWindow(0, 0);
  gs.quitLoop = true;  // the main loop begins the next day on the same lake
  gs.lastKey = answer;
  weighedInFromCastMode = true;
}

struct CastKey {
  char key;
  void (*run)();
};
constexpr CastKey kCastKeys[] = {
    {' ', MakeCast},
    {'+', WithCursorAboveBoat<MoveForward>},
    {'-', WithCursorAboveBoat<MoveBack>},
    {'2', ScrollDown},  // the scroll puts the cursor above the boat itself
    {'4', ScrollLeft},
    {'6', ScrollRight},
    {'8', ScrollUp},
    {'F', AddFishFormula},
    {'G', ToggleLcd},
    {'J', ToggleLifeJacket},
    {'K', ToggleAerator},
    {'L', ShowLiveWell},
    {'M', ShowContourMap},
    {'N', AnchorCommand},
    {'O', ToggleOutboard},
    {'P', TogglePaddle},
    {'T', ToggleTrollingMotor},
    {'R', ShowRodBox},
    {'B', ShowTackleBox},
    {'S', ShowEquipmentStatus},
    {'V', ShowHonorRolls},
    {'H', ShowHelpMenu},
    {'?', ShowHelpMenu},
};

struct CastScan {
  int scan;
  void (*run)();
};
// ALT-C, F5 and ALT-F9 are ignored here like every key without a command: cast mode
// never beeps, and only the letter O starts the outboard.
constexpr CastScan kCastScans[] = {
    {kbd::kCtrlLeft, WithCursorAboveBoat<RotateLeft>},
    {kbd::kCtrlRight, WithCursorAboveBoat<RotateRight>},
    {kbd::kIns, SpeedUp},
    {kbd::kDel, SpeedDown},
    {kbd::kAltF1, ToggleLcd},
    {kbd::kAltF2, ToggleLifeJacket},
    {kbd::kF1, ToggleAerator},
    {kbd::kF3, ShowLiveWell},
    {kbd::kF8, AnchorCommand},
    {kbd::kAltF3, TogglePaddle},
    {kbd::kF2, ToggleTrollingMotor},
    {kbd::kF9, ShowRodBox},
    {kbd::kF10, ShowTackleBox},
    {kbd::kAltF10, ShowEquipmentStatus},
    {kbd::kAltF4, ShowWeatherReport},
    {kbd::kF4, ToggleSound},
    {kbd::kAltS, SaveGame},
    {kbd::kAltZ, ShowBossScreen},
    {kbd::kAltQ, QuitGame},
    {kbd::kAltW, WeighInFromCastMode},
    {kbd::kAltL, RefuseLakeChange},
};

bool IsBoatMoveKey(char key) {
  switch (key) {
    case 'W':
    case 'E':
    case 'D':
    case 'C':
    case 'X':
    case 'Z':
    case 'A':
    case 'Q':
      return true;
    default:
      return false;
  }
}

void DispatchCastKey(char key) {
  if (IsBoatMoveKey(key)) {
    MoveByKey(key);
    return;
  }
  for (const CastKey& entry : kCastKeys) {
    if (entry.key == key) {
      entry.run();
      return;
    }
  }
}

void DispatchCastScan(int scan) {
  for (const CursorMove& move : kCursorMoves) {
    if (move.scan == scan) {
      MoveCursor(move.dx, move.dy);
      return;
    }
  }
  for (const CastScan& entry : kCastScans) {
    if (entry.scan == scan) {
      entry.run();
      return;
    }
  }
}

void HandleCastKey() {
  const char key = kbd::ReadKey();
  if (key != 0) {
    gs.lastKey = key;
    DispatchCastKey(UpperCase(key));
    return;
  }
  const int scan = static_cast<unsigned char>(kbd::ReadKey());
  gs.lastKey = 0;  // a scan code is no answer key
  DispatchCastScan(scan);
}

// Over the command panel a click runs the command of its zone; the cast zone does nothing.
void PanelClick() {
  const int zone = HitTest(gs.pointerX, gs.pointerY, static_cast<int>(kCommandHotspots.size()),
                           kCommandHotspots.data());
  if (zone == 0 || zone == kCastHotspot) return;
  if (const ScanCommand* command = FindHotspotCommand(zone)) command->run();
}

// Returns true when the right button asks to leave cast mode.
bool HandleCastMouse() {
  FollowMouseWithPanelShape();
  if (gs.pointerX < 110) {
    FollowMouseWithPanelShape();
    if (gs.mouseButtons != gs.previousButtons) {
      gs.previousButtons = gs.mouseButtons;
      if (gs.mouseButtons == 2) return true;
      if (gs.mouseButtons != 0) PanelClick();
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

// A cross still standing elsewhere is taken off by the draw itself.
void PlaceCastCursorAboveBoat() {
  gs.castCursorX = static_cast<std::int16_t>(16 * (gs.boatColumn - gs.viewColumn + 7) + 8);
  gs.castCursorY = static_cast<std::int16_t>(16 * (gs.boatRow - gs.viewRow) + 8);
  DrawCastCursor();
}

void RunCastMode() {
  weighedInFromCastMode = false;
  EnterCastMode();
  for (;;) {
    CommandDone();
    BadLuckCheck();
    if (gs.outboardRunning) CheckWaterInlet();
    if (gs.mouseInUse && HandleCastMouse()) break;
    if (weighedInFromCastMode) break;
    if (kbd::KeyPressed()) HandleCastKey();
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
