// The LCD depth finder: a small chart of the water under and beside the boat, with its
// fish, weeds and bottom, drawn inside the frame of the panel's depth-finder picture. It
// runs on the boat battery.
#include "help/lcd.h"

#include <algorithm>
#include <string>

#include "base/random.h"
#include "boat/day_clock.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/pixel_fonts.h"
#include "ui/pointer.h"
#include "ui/tunes.h"

namespace {

// The display inside the frame, in screen pixels; drawing inside it is display-relative.
constexpr int kLeft = 19, kTop = 229, kRight = 90, kBottom = 292;
constexpr int kWidth = kRight - kLeft;   // 71
constexpr int kHeight = kBottom - kTop;  // 63
constexpr int kCyan = 3, kRed = 4, kDarkGrey = 8, kLightBlue = 9;
constexpr int kBand = 23;
constexpr int kFillLeft = 12;  // the ground's dots stop short of the scale labels

// Bottom rows under the boat (B0), beside it on the left (B1) and on the right (B2).
struct BottomRows {
  int under = 0, left = 0, right = 0;
};

// A side cell may lie off the map at the lake's border; it reads as the nearest cell on it.
int ClampColumn(int c) {
  return std::clamp(c, 0, kLakeColumns - 1);
}
int ClampRow(int r) {
  return std::clamp(r, 0, kLakeRows - 1);
}
int DepthAt(int c, int r) {
  return gs.depth.at(ClampColumn(c), ClampRow(r));
}
int FishAt(int c, int r) {
  return gs.fishCount.at(ClampColumn(c), ClampRow(r));
}

int BottomRow(int depth) {
  return depth * 10 / gs.lcdScale;
}

// The scale follows the boat's cell only; a much deeper side cell is clipped.
BottomRows BottomRowsOfCells() {
  return {BottomRow(gs.depth.at(gs.boatColumn, gs.boatRow)),
          BottomRow(DepthAt(gs.sideCell1[0], gs.sideCell1[1])),
          BottomRow(DepthAt(gs.sideCell2[0], gs.sideCell2[1]))};
}

void FillDisplay(int colour) {
  HidePointer();
  FillBox(kLeft, kTop, kRight, kBottom, colour);
  ShowPointer();
}

void DrawFish(int x, int y) {
  gfx::Ellipse(x, y, 0, 180, 4, 5);
  gfx::Ellipse(x, y, 0, 180, 4, 4);
}

// Fish drawn under the boat take y before x; those beside it x before y.
void DrawFishOfCells(const BottomRows& rows) {
  gfx::SetColor(kRed);
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  const int b0 = rows.under;
  for (int i = 0; i < FishAt(gs.boatColumn, gs.boatRow); ++i) {
    int y = 4 + Random(b0);
    const int x = kBand + Random(17);
    if (y > b0) y -= 5;
    DrawFish(x, y);
  }
  for (int i = 0; i < FishAt(gs.sideCell1[0], gs.sideCell1[1]); ++i) {
    const int x = 4 + Random(kBand);
    int y = 4 + Random(b0);
    if (y > b0) y -= 5;
    if (x <= 11) y = rows.left;
    DrawFish(x, y);
  }
  for (int i = 0; i < FishAt(gs.sideCell2[0], gs.sideCell2[1]); ++i) {
    const int x = 2 * kBand + Random(kBand);
    int y = 4 + Random(b0);
    if (y > b0) y -= 5;
    if (x > 55) y = rows.right;
    DrawFish(x, y);
  }
}

void DrawBottomProfile(const BottomRows& rows) {
  gfx::SetColor(kLightBlue);
  gfx::Line(0, rows.left, kBand, rows.under);
  gfx::Line(kBand, rows.under, 2 * kBand, rows.under);
  gfx::Line(2 * kBand, rows.under, kWidth, rows.right);
}

// Below a depth of 56 feet the seed lies under the display and the ground stays unfilled.
void FillGround(const BottomRows& rows) {
  const int seedY = rows.under + 7;
  if (seedY > kHeight) return;
  gfx::SetViewPort(kLeft + kFillLeft, kTop, kRight, kBottom, true);
  gfx::SetFillStyle(gfx::kCloseDotFill, kLightBlue);
  gfx::FloodFill(47 - kFillLeft, seedY, kLightBlue);
  gfx::SetViewPort(kLeft, kTop, kRight, kBottom, true);
}

void DrawWeeds(const BottomRows& rows) {
  gfx::SetColor(kLightBlue);
  for (int i = 0; i < 10; ++i) {
    const int h = Random(10);
    const int x = kBand + Random(kBand);
    gfx::Line(x, rows.under, x, rows.under - h);
  }
}

void DrawDepthReading() {
  FillBox(44, 48, 71, 64, kCyan);
  DigitText(46, 62, kLightBlue, std::to_string(gs.depth.at(gs.boatColumn, gs.boatRow)));
}

void SwitchOn() {
  gs.lcdOn = true;
  FillDisplay(kCyan);
  if (gs.soundOn) StartTune(kTuneSelfTest, 1, 1);
  HidePointer();
  TextAt(41, 235, kLightBlue, "SELF");
  TextAt(41, 250, kLightBlue, "TEST");
  ShowPointer();
  clk::Delay(2000);
  FillDisplay(kCyan);
  DrawLcd();
  ChargeAndShowTime(10);
}

void SwitchOff() {
  gs.lcdOn = false;
  FillDisplay(kDarkGrey);
}

}  // namespace

void ComputeLcdScale() {
  const int depth = gs.depth.at(gs.boatColumn, gs.boatRow);
  gs.lcdScale = depth <= 10 ? 2 : depth <= 20 ? 5 : 10;
  gfx::SetColor(kDarkGrey);
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  for (int k = 1; k <= 5; ++k) {
    SmallText(1, 10 * k, kDarkGrey, std::to_string(k * gs.lcdScale));
    gfx::Line(0, 10 * k, 3, 10 * k);
  }
}

void DrawLcd() {
  if (!gs.lcdOn) return;
  HidePointer();
  gfx::SetViewPort(kLeft, kTop, kRight, kBottom, true);
  FillBox(0, 0, kWidth, kHeight, kCyan);
  gfx::SetColor(kLightBlue);
  gfx::SetLineStyle(gfx::kDashedLn, 0, gfx::kNormWidth);
  gfx::Line(0, 2, kWidth, 2);
  ComputeLcdScale();
  const BottomRows rows = BottomRowsOfCells();
  DrawFishOfCells(rows);
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  DrawBottomProfile(rows);
  FillGround(rows);
  DrawWeeds(rows);
  DrawDepthReading();
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  gfx::SetViewPort(0, 0, gs.screenMaxX, gs.screenMaxY, false);
  ShowPointer();
}

void ToggleLcd() {
  if (!gs.lcdOn && gs.batteryUnits > 0) {
    SwitchOn();
  } else {
    SwitchOff();
    if (gs.batteryUnits > 0) ChargeAndShowTime(10);
  }
  if (gs.batteryUnits <= 0) gs.lcdOn = false;
}

void LcdOnCommand() {
  if (gs.lcdOn || gs.batteryUnits <= 0) return;
  SwitchOn();
}

void LcdOffCommand() {
  if (!gs.lcdOn) return;
  SwitchOff();
  ChargeAndShowTime(10);
}
