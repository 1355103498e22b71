// The four number fields of the status bar and the keyboard cast cross.
#include "ui/status_fields.h"

#include "base/format.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/pixel_fonts.h"

namespace {

constexpr int kFieldFill = 7;
constexpr int kFieldText = 4;
constexpr int kBaseline = 14;

// Where the block held in crossSave was taken: it goes back there and nowhere else, even
// when the cursor has moved on meanwhile.
int crossBlockX = 0;
int crossBlockY = 0;

// Every field clears its whole box first, so a shorter text leaves no trace of a longer one.
void ClearField(int x1, int x2) {
  FillBox(x1, 0, x2, 15, kFieldFill);
}

}  // namespace

void DrawTimeField() {
  ClearField(153, 207);
  DigitText(158, kBaseline, kFieldText, IntText(gs.clockHours) + ":");
  std::string minutes = IntText(gs.clockMinutes);
  if (gs.clockMinutes < 10) minutes = "0" + minutes;
  DigitText(178, kBaseline, kFieldText, minutes);
}

void DrawGasField() {
  ClearField(262, 325);
  DigitText(267, kBaseline, kFieldText, FormatFixed(gs.gasGallons, 1));
}

void DrawBatteryField() {
  ClearField(425, 495);
  DigitText(427, kBaseline, kFieldText, FormatFixed(gs.batteryPercent, 1));
}

void DrawPointsField() {
  ClearField(555, 639);
  DigitText(560, kBaseline, kFieldText, IntText(gs.points));
}

// A cross never goes over a cross still drawn: standing at this point already it stays as
// it is, standing elsewhere it is taken off first. Either way the block saved is the screen
// without a cross, so putting it back leaves nothing behind.
void DrawCastCursor() {
  if (gs.mouseInUse) return;
  const int x = gs.castCursorX;
  const int y = gs.castCursorY;
  if (!gs.crossSave.empty()) {
    if (x == crossBlockX && y == crossBlockY) return;
    EraseCastCursor();
  }
  gfx::SetColor(gs.colourCastCross);
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  SaveArea(x - 3, y - 3, x + 3, y + 3, gs.crossSave);
  crossBlockX = x;
  crossBlockY = y;
  gfx::Line(x - 3, y, x + 3, y);
  gfx::Line(x, y - 3, x, y + 3);
}

void EraseCastCursor() {
  if (gs.mouseInUse || gs.crossSave.empty()) return;
  RestoreArea(crossBlockX - 3, crossBlockY - 3, gs.crossSave);
}

void ForgetCastCursor() {
  gfx::Image().swap(gs.crossSave);
}
