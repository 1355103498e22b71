// The rod box: the six rods with the bait tied on each, and a seventh line for no rod.
#include "tackle/rod_box.h"

#include <string>

#include "boat/day_clock.h"
#include "platform/keyboard.h"
#include "shell/game_state.h"
#include "tackle/catalogue.h"
#include "tackle/list_loop.h"
#include "ui/draw.h"
#include "ui/pixel_fonts.h"
#include "ui/pointer.h"

namespace {

constexpr int kBoxX1 = 5, kBoxY1 = 10, kBoxX2 = 310, kBoxY2 = 140;
constexpr int kBoxSeconds = 15;

constexpr std::size_t kLineLength = 49;

std::string RodLine(int rod) {
  return (std::string(RodText(rod)) + gs.rodBaitNames[rod].str()).substr(0, kLineLength);
}

int LineY(int entry) {
  return 35 + 10 * (entry - 1);
}

// The list loop always draws the highlighted entry, which is selectedRod itself.
void DrawEntry(int, bool highlighted) {
  DrawRodLine(highlighted);
}

void DrawContents() {
  const int red = gs.colourWindowPrompt;
  const int blue = gs.colourWindowText;
  SmallText(10, 20, red, "Your Rod Box Contains:");
  for (int rod = 1; rod <= kRodCount; ++rod) {
    SmallText(12, 25 + 10 * rod, blue, RodLine(rod));
  }
  SmallText(12, 95, blue, "* No Rod Selected");
  if (gs.mouseInUse) {
    SmallText(30, 115, red, "Use LEFT mouse button to select");
    SmallText(30, 125, red, "your rod...RIGHT button to resume...");
  } else {
    SmallText(30, 115, red, "Use UP or DOWN arrows to select");
    SmallText(30, 125, red, "your rod...press ENTER to resume...");
  }
}

void TakeRodBait() {
  const RodSlot& slot = gs.rods[gs.selectedRod];
  gs.currentDrawer = slot.drawer;
  gs.currentLure = slot.lure;
  gs.currentColour = slot.colour;
  RefreshBaitNames();
}

}  // namespace

void DrawRodLine(bool highlighted) {
  const int entry = gs.selectedRod;
  const int y = LineY(entry);
  if (entry >= 1 && entry <= kRodCount) {
    gs.rodText = RodLine(entry);
  } else {
    gs.rodText = "No Rod Selected";
  }
  FillBox(10, y - 7, 305, y + 1, RowFill(highlighted));
  SmallText(12, y, RowInk(highlighted), gs.rodText);
}

void ShowRodBox() {
  HidePointer();
  SaveArea(kBoxX1, kBoxY1, kBoxX2, kBoxY2, gs.rodBoxSave);
  DrawPanel(kBoxX1, kBoxY1, kBoxX2, kBoxY2, gs.colourWindowFill, gs.colourWindowText);
  DrawContents();
  // The highlight starts on the rod in hand, or on the seventh line when there is none.
  const ListRows rows{&gs.selectedRod, kNoRod,   kRodCount, 10, 300, 29, 38, 10,
                      gs.cursorShape,  DrawEntry};
  RunListLoop(rows);
  HidePointer();
  RestoreArea(kBoxX1, kBoxY1, gs.rodBoxSave);
  ShowPointer();
  ChargeAndShowTime(kBoxSeconds);  // however the box was closed
  // Deliberately, ESC keeps the highlighted rod in hand (and rodText describing it) but
  // does not load its bait.
  if (gs.lastKey == kbd::kEsc) return;
  if (gs.selectedRod >= 1 && gs.selectedRod <= kRodCount) TakeRodBait();
}
