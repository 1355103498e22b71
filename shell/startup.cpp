// The program's start: graphics check and initialisation, handlers, initial values, the
// title screen, then the lake dialogue and the first day.
#include "shell/startup.h"

#include <string>

#include "base/format.h"
#include "base/random.h"
#include "boat/motors.h"
#include "boat/movement.h"
#include "boat/panel.h"
#include "lake/depths.h"
#include "lake/map_window.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/speaker.h"
#include "shell/exit.h"
#include "shell/fatal_graphics_error.h"
#include "shell/game_state.h"
#include "shell/lake_select.h"
#include "shell/main_loop.h"
#include "ui/mouse_setup.h"
#include "ui/tunes.h"

namespace {

bool AdapterIsUsable(int adapter) {
  switch (adapter) {
    case gfx::kDetectNone:
    case gfx::kCga:
    case gfx::kMcga:
    case gfx::kEga64:
    case gfx::kEgaMono:
    case gfx::kIbm8514:
    case gfx::kHercMono:
    case gfx::kAtt400:
      return false;
    default:
      return true;  // EGA, VGA and the kit's other answers
  }
}

void CheckAdapter() {
  if (AdapterIsUsable(gfx::DetectGraph())) return;
  // The video mode is left alone: nothing was switched yet.
  program::WriteTextLine("Finwater could not detect either a VGA or an EGA video system");
  program::WriteTextLine("in your computer.");
  program::Exit(0);
}

void InitGraphics() {
  if (!gfx::RegisterEgaVgaDriver()) FatalGraphicsError("EGA/VGA");
  if (!gfx::RegisterTriplexFont()) FatalGraphicsError("Triplex");
  gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
  const int error = gfx::GraphResult();
  if (error == gfx::kGrOk) return;
  program::WriteTextLine("Cannot initialize graphics, error #" + IntText(error, 2));
  program::WriteTextLine(gfx::GraphErrorMsg(error));
  program::WriteTextLine("Finwater requires an EGA or VGA system to run.");
  program::Exit(1);
}

void SetInitialValues() {
  gs = GameState{};
  gs.graphDriver = gfx::kEga;
  gs.graphMode = gfx::kEgaHiMode;
  Randomize();
  gs.screenMaxX = gfx::kWidth - 1;
  gs.screenMaxY = gfx::kHeight - 1;
  speaker::Sound(1);
  speaker::NoSound();
}

void ShowTitleText(int colour, int x, int y) {
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, "Finwater");
}

}  // namespace

void ShowTitle() {
  gfx::ClearDevice();
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetTextStyle(gfx::kTriplexFont, gfx::kHorizDir, 7);
  // Four passes, each a pixel up and right, raise the title off its shadow.
  ShowTitleText(7, 5, 5);
  clk::Delay(100);
  ShowTitleText(7, 6, 4);
  clk::Delay(100);
  ShowTitleText(15, 7, 3);
  clk::Delay(100);
  ShowTitleText(15, 8, 2);
  gfx::SetColor(14);
  gfx::SetTextStyle(gfx::kTriplexFont, gfx::kHorizDir, 4);
  gfx::OutTextXY(5, 90, "The Basics of Bass Fishing");
  gfx::SetColor(9);
  gfx::SetTextStyle(gfx::kTriplexFont, gfx::kHorizDir, 2);
  gfx::OutTextXY(100, 70, "Version 1.3");
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  ShowTitlePictures();
}

void StartUp() {
  InitTunePlayer();
  gs.pointerDrawn = false;
  printer::Open();
  CheckAdapter();
  SaveTickHandlerFound();
  speaker::InstallTickHandler(TickHandler);
  InstallExitHandler();
  InitGraphics();
  SetInitialValues();
  ShowTitle();
  LoadTiles();
  SelectLake();
  EnterPlay();
}

void EnterPlay() {
  if (gs.mouseInUse) SetUpMouse();
  DrawCommandPanel();
  GenerateDepths();  // also after a restore: depths are never taken from the save file
  ConsumeEnergy();
  LocateWeighInFlag();
  gs.pointerDrawn = false;
  DrawMapWindow(0, 0);
  if (gs.restoredGame) {
    ResumeRestored();
  } else {
    DayStart();
  }
  MainLoop();
}
