// The four number fields of the status bar and the keyboard cast cross.
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/format.h"

namespace {

constexpr int kFieldFill = 7;
constexpr int kFieldText = 4;
constexpr int kBaseline = 14;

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

void DrawCastCursor() {
  if (gs.mouseInUse) return;
  const int x = gs.castCursorX;
  const int y = gs.castCursorY;
  gfx::SetColor(gs.colourCastCross);
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  SaveArea(x - 3, y - 3, x + 3, y + 3, gs.crossSave);
  gfx::Line(x - 3, y, x + 3, y);
  gfx::Line(x, y - 3, x, y + 3);
}

void EraseCastCursor() {
  if (gs.mouseInUse) return;
  RestoreArea(gs.castCursorX - 3, gs.castCursorY - 3, gs.crossSave);
}
