// ALT-Z: the game vanishes behind a dull directory listing until a key is pressed.
#include "shell/boss.h"

#include <string_view>

#include "boat/day_clock.h"
#include "boat/movement.h"
#include "boat/panel.h"
#include "help/lcd.h"
#include "lake/map_window.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"
#include "ui/tunes.h"

namespace {

struct ListingLine {
  int y;
  std::string_view text;
};

// Name, extension, size ending in column 24, date and time: the columns of the first line.
constexpr ListingLine kListing[] = {
    {5, "Volume in drive A has no label"},
    {15, "Directory of A:"},
    {35, "COMMAND    COM     14380    10-10-87  11:31a"},
    {45, "AUTOEXEC   BAT       142    02-11-92   9:04a"},
    {55, "CONFIG     SYS        87    02-11-92   9:02a"},
    {65, "BUDGET92   WK1     21504    03-04-92   4:47p"},
    {75, "MINUTES    TXT      3318    03-06-92  10:15a"},
    {95, "C:>"},
};

void ShowListing() {
  gfx::SetViewPort(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, false);
  gfx::ClearViewPort();
  for (const ListingLine& line : kListing) TextAt(5, line.y, 15, line.text);
}

// Any key, a plain one or an extended one with its scan code, brings the game back and
// does nothing else; so does the desktop's close, which then asks whether to quit. A mouse
// click does not.
void WaitForAnyKey() {
  ReadWholeKeyOrClose();
  gs.lastKey = 0;
}

void DrawGameAgain() {
  ForgetCastCursor();  // the listing wiped the cross with the rest of the screen
  DrawCommandPanel();
  RefreshPanelAndStatusBar();
  DrawBottomLine();
  DrawMapWindow(gs.viewColumn, gs.viewRow);
  DrawTimeField();
  DrawGasField();
  DrawBatteryField();
  DrawPointsField();
  DrawLcd();
  gs.soundOn = !gs.soundOn;  // the toggle puts the setting back and redraws its indicator
  ToggleSound();
  // The boat is drawn again as a step would draw it, but no step is taken: the hidden
  // minutes cost no time, no fuel and no second brush with the hazard the boat sits on.
  DrawBoat();
  UpdateSideCells();
  DrawLcd();
  if (gs.castModeActive) DrawCastCursor();
}

}  // namespace

void ShowBossScreen() {
  HidePointer();
  const gfx::ViewPort game = gfx::GetViewSettings();
  ShowListing();
  WaitForAnyKey();
  gfx::SetViewPort(game.x1, game.y1, game.x2, game.y2, game.clip);
  DrawGameAgain();
  if (gs.mouseInUse && !gs.pointerDrawn) ShowPointerShape(kArrowShape);
}
