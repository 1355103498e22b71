// The command panel: the light-grey column of command rows at the left of the screen, the
// yellow highlights of the equipment in use, the red hotkey letters and the depth finder's
// picture at its foot.
#include "boat/panel.h"

#include <array>
#include <string_view>

#include "lake/map_window.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/pointer.h"

// Paints the command column and the status bar's frame, and holds the rectangles that turn a click
// into a command number. The unnamed helpers paint without touching the mouse pointer, so the
// public functions hide it first and show it again last. What lights up is read from gs at the
// moment of painting, so callers change the state before they call. Each repaint goes fill, black
// text, red letters, because a fill wipes what stands under it. Hotspot values run left, right,
// top, bottom, unlike Box, and the five speeds take numbers 4 to 8, so "Troll Motor", the fifth
// row, is number 9.
const std::array<Hotspot, 27> kCommandHotspots = {{
    {10, 105, 5, 14},    {10, 105, 15, 24},   {10, 105, 25, 34},   {16, 24, 35, 44},
    {32, 40, 35, 44},    {48, 56, 35, 44},    {64, 72, 35, 44},    {80, 88, 35, 44},
    {10, 105, 45, 54},   {10, 105, 55, 64},   {10, 105, 65, 74},   {10, 105, 75, 84},
    {10, 105, 85, 94},   {10, 105, 95, 104},  {10, 105, 105, 114}, {10, 105, 115, 124},
    {10, 105, 125, 134}, {10, 105, 135, 144}, {10, 105, 145, 154}, {10, 105, 155, 164},
    {10, 105, 165, 174}, {10, 105, 175, 184}, {10, 105, 185, 194}, {10, 105, 195, 204},
    {10, 105, 205, 214}, {20, 45, 300, 320},  {63, 88, 300, 320},
}};

namespace {

constexpr int kGrey = 7;
constexpr int kYellow = 14;
constexpr int kBlack = 0;
constexpr int kRed = 4;
constexpr int kRowX = 10;

struct Row {
  int y;
  std::string_view text;
};
constexpr std::array<Row, 21> kRows = {{
    {5, "Life Jacket"},   {15, "Anchor"},        {25, "Outboard"},   {35, " 1 2 3 4 5"},
    {45, "Troll Motor"},  {55, "Paddle"},        {65, "Cast Mode"},  {75, "Fish Formula"},
    {85, "Select Rod"},   {95, "Tackle Box"},    {105, "Weather"},   {115, "LW Aerator"},
    {125, " ON    OFF "}, {135, "Chk Livewell"}, {145, "LCD Graph"}, {155, "Sound ON OFF"},
    {165, "Status"},      {175, "Contour Map"},  {185, "HELP ME!"},  {195, "Save Game"},
    {205, "QUIT"},
}};

struct Letter {
  // A character is 8 pixels wide, so x is 10 plus 8 times the letter's index in its row: the J of
  // "Life Jacket" has index 5 and stands at 50.
  int x, y;
  std::string_view letter;
};
// Each red letter stands over the matching letter of its row, marking the command's key.
constexpr std::array<Letter, 13> kLetters = {{
    {50, 5, "J"},
    {18, 15, "N"},
    {10, 25, "O"},
    {10, 45, "T"},
    {10, 55, "P"},
    {10, 75, "F"},
    {66, 85, "R"},
    {66, 95, "B"},
    {42, 135, "L"},
    {42, 145, "G"},
    {10, 165, "S"},
    {74, 175, "M"},
    {10, 185, "H"},
}};

struct Box {
  int x1, y1, x2, y2;
};
// Speed 4's box is one pixel wider than the others.
constexpr std::array<Box, 5> kSpeedBoxes = {{
    {16, 34, 24, 42},
    {32, 34, 40, 42},
    {48, 34, 56, 42},
    {64, 34, 73, 42},
    {80, 34, 88, 42},
}};

struct ItemArea {
  Box box;
  // One pixel below the top of the box, so the fill shows above the text.
  int textY;
  std::string_view text;
};
// Indexed by PanelItem. The anchor row is written "ANchor" whenever it is redrawn, unlike
// the first drawing's "Anchor": deliberate, the red N covers the difference.
constexpr std::array<ItemArea, 4> kItems = {{
    {{8, 4, 100, 12}, 5, "Life Jacket"},
    {{8, 14, 58, 22}, 15, "ANchor"},
    {{8, 44, 100, 52}, 45, "Troll Motor"},
    {{8, 54, 100, 62}, 55, "Paddle"},
}};

constexpr Box kOnBox = {14, 124, 35, 132};
constexpr Box kOffBox = {61, 124, 91, 132};
// Digit n has index 2n - 1, so 4 starts at 10 + 8 * 7 = 66, inside its box of 64 to 73.
constexpr std::string_view kSpeedDigits = " 1 2 3 4 5";
constexpr std::string_view kAeratorLabels = " ON    OFF";

void Fill(const Box& b, int colour) {
  FillBox(b.x1, b.y1, b.x2, b.y2, colour);
}

void PaintHotkeyLetters() {
  for (const Letter& l : kLetters) TextAt(l.x, l.y, kRed, l.letter);
}

// Wipes the row's red letter as well, so callers must run PaintHotkeyLetters afterwards.
void PaintItem(PanelItem item, bool inUse) {
  const ItemArea& area = kItems[static_cast<std::size_t>(item)];
  Fill(area.box, inUse ? kYellow : kGrey);
  TextAt(kRowX, area.textY, kBlack, area.text);
}

void PaintSpeedBoxes(bool lit) {
  // Greying the whole row first removes the box of the previous speed; no red letter stands here.
  FillBox(8, 34, 100, 42, kGrey);
  // A speed outside 1 to 5 lights nothing and keeps the index in range; speed 3 takes element 2,
  // the box from 48 to 56.
  if (lit && gs.outboardSpeed >= 1 && gs.outboardSpeed <= 5)
    Fill(kSpeedBoxes[static_cast<std::size_t>(gs.outboardSpeed - 1)], kYellow);
  TextAt(kRowX, 35, kBlack, kSpeedDigits);
}

void PaintStatusBarFrame() {
  // Also wipes any values beside the labels, which are not written again here.
  FillBox(112, 0, 630, 15, kGrey);
  TextAt(115, 4, kBlack, "TIME: ");
  TextAt(230, 4, kBlack, "GAS: ");
  TextAt(347, 4, kBlack, "BATTERY %: ");
  TextAt(500, 4, kBlack, "POINTS: ");
}

// Clears every area that PaintHighlights may light, so equipment no longer in use loses its
// yellow.
void PaintGreyRows() {
  for (const ItemArea& area : kItems) Fill(area.box, kGrey);
  FillBox(16, 34, 88, 42, kGrey);
  FillBox(14, 124, 91, 132, kGrey);
  TextAt(kRowX, 125, kBlack, kAeratorLabels);
  for (const ItemArea& area : kItems) TextAt(kRowX, area.textY, kBlack, area.text);
  TextAt(kRowX, 35, kBlack, kSpeedDigits);
}

// Only adds yellow, so it relies on PaintGreyRows having run just before.
void PaintHighlights() {
  Fill(gs.aeratorOn ? kOnBox : kOffBox, kYellow);
  TextAt(kRowX, 125, kBlack, kAeratorLabels);
  if (gs.trollingMotorOn) PaintItem(PanelItem::kTrollMotor, true);
  if (gs.outboardRunning) PaintSpeedBoxes(true);
  if (gs.paddling) PaintItem(PanelItem::kPaddle, true);
  if (gs.lifeJacketOn) PaintItem(PanelItem::kLifeJacket, true);
  if (gs.anchorState == "Down") PaintItem(PanelItem::kAnchor, true);
}

}  // namespace

void DrawCommandPanel() {
  HidePointer();
  DrawPanel(0, 0, 112, gs.screenMaxY + 1 - 13, kGrey, kBlack);
  for (const Row& row : kRows) TextAt(kRowX, row.y, kBlack, row.text);
  PaintHotkeyLetters();
  // Without "lcd.pic" the panel goes without the depth finder's face.
  DrawPictureFile("lcd.pic", 10, 220);
  ShowPointer();
}

void RefreshPanelAndStatusBar() {
  HidePointer();
  PaintStatusBarFrame();
  PaintGreyRows();
  PaintHighlights();
  // Comes last because both the grey and the yellow fills cover the letters.
  PaintHotkeyLetters();
  ShowPointer();
}

void DrawHotkeyLetters() {
  HidePointer();
  PaintHotkeyLetters();
  ShowPointer();
}

void DrawSpeedBoxes() {
  HidePointer();
  // Does not look at gs.outboardRunning; with the engine off, ClearSpeedBoxes is the call that
  // leaves the row unlit.
  PaintSpeedBoxes(true);
  ShowPointer();
}

void ClearSpeedBoxes() {
  HidePointer();
  PaintSpeedBoxes(false);
  ShowPointer();
}

void DrawPanelItem(PanelItem item, bool inUse) {
  HidePointer();
  PaintItem(item, inUse);
  PaintHotkeyLetters();
  ShowPointer();
}

void DrawAeratorSwitch() {
  HidePointer();
  // Covers both boxes, so the side switched away from turns grey before the other is lit.
  FillBox(10, 124, 91, 132, kGrey);
  Fill(gs.aeratorOn ? kOnBox : kOffBox, kYellow);
  TextAt(kRowX, 125, kBlack, kAeratorLabels);
  ShowPointer();
}
