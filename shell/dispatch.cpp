// Keys, extended keys and clicks on the command panel, each bound to one command.
#include "shell/dispatch.h"

#include <array>

#include "base/upper_case.h"
#include "boat/anchor.h"
#include "boat/equipment_status.h"
#include "boat/motors.h"
#include "boat/movement.h"
#include "boat/panel.h"
#include "fishing/aerator.h"
#include "fishing/cast_mode.h"
#include "fishing/fight.h"
#include "fishing/honor_rolls.h"
#include "fishing/live_well.h"
#include "fishing/weigh_in.h"
#include "help/help_menu.h"
#include "help/lcd.h"
#include "lake/contour.h"
#include "lake/depths.h"
#include "lake/map_window.h"
#include "lake/scrolling.h"
#include "lake/weather.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "shell/boss.h"
#include "shell/game_state.h"
#include "shell/lake_select.h"
#include "shell/main_loop.h"
#include "shell/quit.h"
#include "shell/save_game.h"
#include "tackle/rod_box.h"
#include "tackle/tackle_box.h"
#include "ui/message_box.h"
#include "ui/tunes.h"

namespace {

// After a weigh-in the player may fish another day; any answer but Y ends the game.
void WeighInThenFishAgain() {
  WeighIn();
  if (!gs.dayWeighedIn) return;
  if (UpperCase(AskQuestion({"Would you like to fish again? "})) != 'Y') QuitGame();
  StartNewDay();
}

// Cast mode asks its own questions; a weighed-in day answered with Y starts a new one.
void CastModeThenNewDay() {
  RunCastMode();
  if (gs.dayWeighedIn && UpperCase(gs.lastKey) == 'Y') StartNewDay();
}

void ChangeLakeThenNewDay() {
  ChangeLake();
  if (gs.lakeFile == gs.previousLakeFile) return;  // the same lake changes nothing
  GenerateDepths();
  LocateWeighInFlag();
  gs.viewColumn = 0;
  gs.viewRow = 0;
  DrawMapWindow(0, 0);
  DrawCommandPanel();
  DayStart();
}

template <void (*Command)()>
void Run(char) {
  Command();
}
void Move(char key) {
  MoveInDirection(key);
}
void RotateCounterClockwise() {
  Rotate(false);
}
void RotateClockwise() {
  Rotate(true);
}
template <int Speed>
void SetSpeed() {
  SetSpeedByMouse(Speed);
}

constexpr KeyCommand kKeyCommands[] = {
    {'+', "move forward", Run<MoveForward>},
    {'-', "move backward", Run<MoveBack>},
    {'2', "scroll down", Run<ScrollDown>},
    {'4', "scroll left", Run<ScrollLeft>},
    {'6', "scroll right", Run<ScrollRight>},
    {'8', "scroll up", Run<ScrollUp>},
    {'?', "help menu", Run<ShowHelpMenu>},
    {'H', "help menu", Run<ShowHelpMenu>},
    {'A', "move west", Move},
    {'D', "move east", Move},
    {'W', "move north", Move},
    {'X', "move south", Move},
    {'Q', "move north-west", Move},
    {'E', "move north-east", Move},
    {'Z', "move south-west", Move},
    {'C', "move south-east", Move},
    {'B', "tackle box", Run<ShowTackleBox>},
    {'F', "Fish Formula", Run<AddFishFormula>},
    {'G', "depth finder on/off", Run<ToggleLcd>},
    {'J', "life jacket on/off", Run<ToggleLifeJacket>},
    {'K', "live-well aerator", Run<ToggleAerator>},
    {'L', "live-well contents", Run<ShowLiveWell>},
    {'M', "contour map", Run<ShowContourMap>},
    {'N', "anchor", Run<AnchorCommand>},
    {'O', "outboard motor on/off", Run<ToggleOutboard>},
    {'P', "paddle", Run<TogglePaddle>},
    {'R', "rod box", Run<ShowRodBox>},
    {'S', "equipment status", Run<ShowEquipmentStatus>},
    {'T', "trolling motor", Run<ToggleTrollingMotor>},
    {'V', "honor rolls", Run<ShowHonorRolls>},
};

constexpr ScanCommand kScanCommands[] = {
    {kbd::kAltQ, "quit", QuitGame},
    {kbd::kAltW, "weigh in", WeighInThenFishAgain},
    {kbd::kAltS, "save the game", SaveGame},
    {kbd::kAltL, "change lake", ChangeLakeThenNewDay},
    {kbd::kAltZ, "boss screen", ShowBossScreen},
    {kbd::kAltC, "cast mode", CastModeThenNewDay},
    {kbd::kF1, "live-well aerator", ToggleAerator},
    {kbd::kF2, "trolling motor", ToggleTrollingMotor},
    {kbd::kF3, "live-well contents", ShowLiveWell},
    {kbd::kF4, "sound on/off", ToggleSound},
    {kbd::kF5, "cast mode", CastModeThenNewDay},
    {kbd::kF8, "anchor", AnchorCommand},
    {kbd::kF9, "rod box", ShowRodBox},
    {kbd::kF10, "tackle box", ShowTackleBox},
    {kbd::kIns, "outboard faster", SpeedUp},
    {kbd::kDel, "outboard slower", SpeedDown},
    {kbd::kAltF1, "depth finder on/off", ToggleLcd},
    {kbd::kAltF2, "life jacket on/off", ToggleLifeJacket},
    {kbd::kAltF3, "paddle", TogglePaddle},
    {kbd::kAltF4, "weather report", ShowWeatherReport},
    {kbd::kAltF9, "outboard motor on/off", ToggleOutboard},
    {kbd::kAltF10, "equipment status", ShowEquipmentStatus},
    {kbd::kCtrlLeft, "rotate counter-clockwise", RotateCounterClockwise},
    {kbd::kCtrlRight, "rotate clockwise", RotateClockwise},
};

// Hotspots 1..27 in number order; the number doubles as the entry's key.
constexpr ScanCommand kHotspotCommands[] = {
    {1, "life jacket on/off", ToggleLifeJacket},
    {2, "anchor", AnchorCommand},
    {3, "outboard motor on/off", ToggleOutboard},
    {4, "outboard speed 1", SetSpeed<1>},
    {5, "outboard speed 2", SetSpeed<2>},
    {6, "outboard speed 3", SetSpeed<3>},
    {7, "outboard speed 4", SetSpeed<4>},
    {8, "outboard speed 5", SetSpeed<5>},
    {9, "trolling motor", ToggleTrollingMotor},
    {10, "paddle", TogglePaddle},
    {11, "cast mode", CastModeThenNewDay},
    {12, "Fish Formula", AddFishFormula},
    {13, "rod box", ShowRodBox},
    {14, "tackle box", ShowTackleBox},
    {15, "weather report", ShowWeatherReport},
    {16, "live-well aerator", ToggleAerator},
    {17, "live-well aerator", ToggleAerator},
    {18, "live-well contents", ShowLiveWell},
    {19, "depth finder on/off", ToggleLcd},
    {20, "sound on/off", ToggleSound},
    {21, "equipment status", ShowEquipmentStatus},
    {22, "contour map", ShowContourMap},
    {23, "help menu", ShowHelpMenu},
    {24, "save the game", SaveGame},
    {25, "quit", QuitGame},
    {26, "depth finder ON", LcdOnCommand},
    {27, "depth finder OFF", LcdOffCommand},
};

}  // namespace

const KeyCommand* FindKeyCommand(char key) {
  for (const KeyCommand& command : kKeyCommands) {
    if (command.key == key) return &command;
  }
  return nullptr;
}

const ScanCommand* FindScanCommand(int scan) {
  for (const ScanCommand& command : kScanCommands) {
    if (command.scan == scan) return &command;
  }
  return nullptr;
}

const ScanCommand* FindHotspotCommand(int hotspot) {
  if (hotspot < 1 || hotspot > static_cast<int>(std::size(kHotspotCommands))) return nullptr;
  return &kHotspotCommands[hotspot - 1];
}

void DispatchKey(char key) {
  if (const KeyCommand* command = FindKeyCommand(key)) {
    command->run(key);
  } else {
    Beep();
  }
}

void DispatchExtendedKey(int scan) {
  if (const ScanCommand* command = FindScanCommand(scan)) command->run();
}

void DispatchClick(int hotspot) {
  if (const ScanCommand* command = FindHotspotCommand(hotspot)) command->run();
}

void Beep() {
  speaker::Sound(440);
  clk::Delay(250);
  speaker::NoSound();
}
