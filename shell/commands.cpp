// Every command of both loops, with its bindings and how each loop runs it.
#include "shell/commands.h"

#include "base/upper_case.h"
#include "boat/anchor.h"
#include "boat/equipment_status.h"
#include "boat/motors.h"
#include "boat/movement.h"
#include "boat/panel.h"
#include "fishing/aerator.h"
#include "fishing/cast_mode.h"
#include "fishing/casting.h"
#include "fishing/fight.h"
#include "fishing/honor_rolls.h"
#include "fishing/live_well.h"
#include "fishing/weigh_in.h"
#include "help/help_menu.h"
#include "help/lcd.h"
#include "lake/contour.h"
#include "lake/depths.h"
#include "lake/scrolling.h"
#include "lake/weather.h"
#include "platform/keyboard.h"
#include "shell/boss.h"
#include "shell/dispatch.h"
#include "shell/game_state.h"
#include "shell/lake_select.h"
#include "shell/main_loop.h"
#include "shell/save_game.h"
#include "tackle/rod_box.h"
#include "tackle/tackle_box.h"
#include "ui/message_box.h"
#include "ui/quit.h"
#include "ui/tunes.h"

namespace {

// After a weigh-in the player may fish another day; any answer but Y asks whether to quit.
// Written once for both loops, which each begin the new day their own way.
After WeighInAndFishAgain(char) {
  WeighIn();
  // A weigh-in that leaves the flag unset ends here: nothing is asked and the same day goes on.
  if (!gs.dayWeighedIn) return After::kGoOn;
  // Lower-case y counts as well. QuitGame may come back, when the player decides not to quit after
  // all; the code then falls through to kNewDay, so the weighed-in day is never resumed.
  if (UpperCase(AskQuestion({"Would you like to fish again? "})) != 'Y') QuitGame();
  return After::kNewDay;
}

// Cast mode asks its own questions; a weighed-in day answered with Y starts a new one.
After CastModeThenNewDay(char) {
  RunCastMode(kCastModeDispatch);
  return gs.dayWeighedIn && UpperCase(gs.lastKey) == 'Y' ? After::kNewDay : After::kGoOn;
}

// A lake of its own begins with its depths, its flag and its first day; the same lake
// changes nothing.
After ChangeLakeThenNewDay(char) {
  ChangeLake();
  if (gs.lakeFile == gs.previousLakeFile) return After::kGoOn;
  GenerateDepths();
  LocateWeighInFlag();
  DrawViewAtOrigin();
  DrawCommandPanel();
  DayStart();
  return After::kGoOn;
}

// Gives a plain void function the signature the table needs and drops the key. The function is a
// template argument, so each use is a separate function whose address can stand in a constexpr
// table.
template <void (*Command)()>
After Run(char) {
  Command();
  return After::kGoOn;
}
// One handler serves all eight compass rows: the key that matched is passed on and itself tells
// the direction, so a new direction key needs support in MoveInDirection too.
After Move(char key) {
  MoveInDirection(key);
  return After::kGoOn;
}
template <bool Clockwise>
After RotateBoat(char) {
  Rotate(Clockwise);
  return After::kGoOn;
}
// The speed is fixed per row, since a handler receives only a key and not the hotspot: hotspots 4
// to 8 carry speeds 1 to 5.
template <int Speed>
After SetSpeed(char) {
  SetSpeedByMouse(Speed);
  return After::kGoOn;
}
// Steps are -1, 0 or 1 on each axis, with y growing downwards: PgUp is up-right and so passes 1,
// -1.
template <int Dx, int Dy>
After MoveCursor(char) {
  MoveCastCursor(Dx, Dy);
  return After::kGoOn;
}

// The false is looked at by BindsScan in cast mode alone, so the row's other bindings keep working
// there: ALT-F9 finds the outboard row in the main loop only, the letter O in both.
constexpr ExtendedKey MainOnly(int scan) {
  return {scan, false};
}

using enum InLoop;
namespace k = kbd;

// Columns: name, plain keys, extended keys, hotspots, the command, the main loop, cast mode.
// Cast mode knows no command it does not name: ALT-C, F5 and the cast hotspot do nothing
// there, and deliberately only the letter O starts the outboard, not ALT-F9.
constexpr Command kCommands[] = {
    {"move forward", "+", {}, {}, Run<MoveForward>, kRuns, kWrapped},
    {"move backward", "-", {}, {}, Run<MoveBack>, kRuns, kWrapped},
    {"move north", "W", {}, {}, Move, kRuns, kWrapped},
    {"move north-east", "E", {}, {}, Move, kRuns, kWrapped},
    {"move east", "D", {}, {}, Move, kRuns, kWrapped},
    {"move south-east", "C", {}, {}, Move, kRuns, kWrapped},
    {"move south", "X", {}, {}, Move, kRuns, kWrapped},
    {"move south-west", "Z", {}, {}, Move, kRuns, kWrapped},
    {"move west", "A", {}, {}, Move, kRuns, kWrapped},
    {"move north-west", "Q", {}, {}, Move, kRuns, kWrapped},
    {"rotate counter-clockwise", "", {{k::kCtrlLeft}}, {}, RotateBoat<false>, kRuns, kWrapped},
    {"rotate clockwise", "", {{k::kCtrlRight}}, {}, RotateBoat<true>, kRuns, kWrapped},
    // The scrolls put the cast cursor above the boat themselves.
    {"scroll down", "2", {}, {}, Run<ScrollDown>, kRuns, kRuns},
    {"scroll left", "4", {}, {}, Run<ScrollLeft>, kRuns, kRuns},
    {"scroll right", "6", {}, {}, Run<ScrollRight>, kRuns, kRuns},
    {"scroll up", "8", {}, {}, Run<ScrollUp>, kRuns, kRuns},
    {"life jacket on/off", "J", {{k::kAltF2}}, {1}, Run<ToggleLifeJacket>, kRuns, kRuns},
    {"anchor", "N", {{k::kF8}}, {2}, Run<AnchorCommand>, kRuns, kRuns},
    {"outboard motor on/off", "O", {MainOnly(k::kAltF9)}, {3}, Run<ToggleOutboard>, kRuns, kRuns},
    {"outboard speed 1", "", {}, {4}, SetSpeed<1>, kRuns, kRuns},
    {"outboard speed 2", "", {}, {5}, SetSpeed<2>, kRuns, kRuns},
    {"outboard speed 3", "", {}, {6}, SetSpeed<3>, kRuns, kRuns},
    {"outboard speed 4", "", {}, {7}, SetSpeed<4>, kRuns, kRuns},
    {"outboard speed 5", "", {}, {8}, SetSpeed<5>, kRuns, kRuns},
    {"outboard faster", "", {{k::kIns}}, {}, Run<SpeedUp>, kRuns, kRuns},
    {"outboard slower", "", {{k::kDel}}, {}, Run<SpeedDown>, kRuns, kRuns},
    {"trolling motor", "T", {{k::kF2}}, {9}, Run<ToggleTrollingMotor>, kRuns, kRuns},
    {"paddle", "P", {{k::kAltF3}}, {10}, Run<TogglePaddle>, kRuns, kRuns},
    {"cast mode", "", {{k::kAltC}, {k::kF5}}, {11}, CastModeThenNewDay, kRuns, kUnbound},
    {"make a cast", " ", {}, {}, Run<MakeCast>, kUnbound, kRuns},
    {"cast cursor up", "", {{k::kUp}}, {}, MoveCursor<0, -1>, kUnbound, kRuns},
    {"cast cursor down", "", {{k::kDown}}, {}, MoveCursor<0, 1>, kUnbound, kRuns},
    {"cast cursor left", "", {{k::kLeft}}, {}, MoveCursor<-1, 0>, kUnbound, kRuns},
    {"cast cursor right", "", {{k::kRight}}, {}, MoveCursor<1, 0>, kUnbound, kRuns},
    {"cast cursor up-left", "", {{k::kHome}}, {}, MoveCursor<-1, -1>, kUnbound, kRuns},
    {"cast cursor up-right", "", {{k::kPgUp}}, {}, MoveCursor<1, -1>, kUnbound, kRuns},
    {"cast cursor down-left", "", {{k::kEnd}}, {}, MoveCursor<-1, 1>, kUnbound, kRuns},
    {"cast cursor down-right", "", {{k::kPgDn}}, {}, MoveCursor<1, 1>, kUnbound, kRuns},
    {"Fish Formula", "F", {}, {12}, Run<AddFishFormula>, kRuns, kRuns},
    {"rod box", "R", {{k::kF9}}, {13}, Run<ShowRodBox>, kRuns, kRuns},
    {"tackle box", "B", {{k::kF10}}, {14}, Run<ShowTackleBox>, kRuns, kRuns},
    {"weather report", "", {{k::kAltF4}}, {15}, Run<ShowWeatherReport>, kRuns, kRuns},
    {"live-well aerator", "K", {{k::kF1}}, {16, 17}, Run<ToggleAerator>, kRuns, kRuns},
    {"live-well contents", "L", {{k::kF3}}, {18}, Run<ShowLiveWell>, kRuns, kRuns},
    {"depth finder on/off", "G", {{k::kAltF1}}, {19}, Run<ToggleLcd>, kRuns, kRuns},
    {"sound on/off", "", {{k::kF4}}, {20}, Run<ToggleSound>, kRuns, kRuns},
    {"equipment status", "S", {{k::kAltF10}}, {21}, Run<ShowEquipmentStatus>, kRuns, kRuns},
    {"contour map", "M", {}, {22}, Run<ShowContourMap>, kRuns, kRuns},
    {"help menu", "?H", {}, {23}, Run<ShowHelpMenu>, kRuns, kRuns},
    {"save the game", "", {{k::kAltS}}, {24}, Run<SaveGame>, kRuns, kRuns},
    {"quit", "", {{k::kAltQ}}, {25}, Run<QuitGame>, kRuns, kRuns},
    {"depth finder ON", "", {}, {26}, Run<LcdOnCommand>, kRuns, kRuns},
    {"depth finder OFF", "", {}, {27}, Run<LcdOffCommand>, kRuns, kRuns},
    {"honor rolls", "V", {}, {}, Run<ShowHonorRolls>, kRuns, kRuns},
    {"weigh in", "", {{k::kAltW}}, {}, WeighInAndFishAgain, kRuns, kRuns},
    {"change lake", "", {{k::kAltL}}, {}, ChangeLakeThenNewDay, kRuns, kRefused},
    {"boss screen", "", {{k::kAltZ}}, {}, Run<ShowBossScreen>, kRuns, kRuns},
};

// Only kUnbound hides a row. A wrapped or refused one is still found, so the caller can act on its
// mode: change lake is found in cast mode and reads kRefused. The match is case-sensitive and the
// table's letters are capitals, so a caller must pass 'W', not 'w'.
constexpr bool Binds(const Command& command, Loop loop, char key) {
  return command.In(loop) != kUnbound && command.keys.find(key) != std::string_view::npos;
}
// Scan code 0 means no extended key and is turned away first, so it can never match an entry left
// at zero.
constexpr bool BindsScan(const Command& command, Loop loop, int scan) {
  if (command.In(loop) == kUnbound || scan == 0) return false;
  for (const ExtendedKey& extended : command.extendedKeys) {
    if (extended.scan == scan && (loop == Loop::kMain || extended.inCastMode)) return true;
  }
  return false;
}
// A row has two hotspot slots, and 0 marks a spare one. Without the test for 0, a click on no
// hotspot would match the first row with a free slot. The aerator fills both, so 16 and 17 find
// the same command.
constexpr bool BindsHotspot(const Command& command, Loop loop, int hotspot) {
  if (command.In(loop) == kUnbound || hotspot == 0) return false;
  return command.hotspots[0] == hotspot || command.hotspots[1] == hotspot;
}

// The main loop runs every command of its own as it stands; and no input is bound to two
// commands in one loop, nor a hotspot outside the panel's 27.
constexpr bool ListIsSound() {
  for (const Command& a : kCommands) {
    // Wrapping and refusing are meant for cast mode only; kUnbound is allowed here, as the cast
    // cursor rows have it.
    if (a.main == kWrapped || a.main == kRefused) return false;
    // 0 passes because it stands for an empty slot.
    for (int hotspot : a.hotspots)
      if (hotspot < 0 || hotspot > 27) return false;
    for (const Command& b : kCommands) {
      if (&a == &b) continue;
      // Each loop is checked by itself, so one key may serve two commands as long as they are
      // never bound in the same loop.
      for (Loop loop : {Loop::kMain, Loop::kCastMode}) {
        for (char key : a.keys)
          if (Binds(a, loop, key) && Binds(b, loop, key)) return false;
        // Going through BindsScan honours the main-only mark: another row could take ALT-F9 for
        // cast mode without a clash.
        for (const ExtendedKey& extended : a.extendedKeys)
          if (BindsScan(a, loop, extended.scan) && BindsScan(b, loop, extended.scan)) return false;
        for (int hotspot : a.hotspots)
          if (BindsHotspot(a, loop, hotspot) && BindsHotspot(b, loop, hotspot)) return false;
      }
    }
  }
  return true;
}
// Checked while compiling, so a clashing row added to the table stops the build. It also means the
// order of rows cannot change which command an input finds.
static_assert(ListIsSound());

// Returns the first row the test accepts, or null when the input is bound to nothing in that loop,
// so callers must check. The pointer leads into the constant table and stays valid for the whole
// run.
template <typename Test>
const Command* Find(Test binds) {
  for (const Command& command : kCommands) {
    if (binds(command)) return &command;
  }
  return nullptr;
}

}  // namespace

// A view of the table itself, not a copy, in the order the rows are written.
std::span<const Command> Commands() {
  return kCommands;
}

const Command* FindKeyCommand(Loop loop, char key) {
  return Find([&](const Command& command) { return Binds(command, loop, key); });
}

// Takes the bare scan code of an extended key; plain characters go through FindKeyCommand, as the
// two are matched against different columns.
const Command* FindScanCommand(Loop loop, int scan) {
  return Find([&](const Command& command) { return BindsScan(command, loop, scan); });
}

const Command* FindHotspotCommand(Loop loop, int hotspot) {
  return Find([&](const Command& command) { return BindsHotspot(command, loop, hotspot); });
}
