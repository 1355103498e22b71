// The mouse and the pointer the program draws itself: a 12 x 16 picture with transparent
// pixels, the hand over the command panel and the arrow over the map.
#include "ui/pointer.h"

#include <array>
#include <string_view>

#include "platform/graphics.h"
#include "platform/mouse.h"
#include "shell/game_state.h"

namespace {

// One hexadecimal digit per pixel, a colour number; 0 is transparent. Hot spot top left.
using Shape = std::array<std::string_view, kPointerHeight>;
constexpr Shape kHand = {
    "880000000000", "8F8000000000", "8FF800000000", "08FF80000000", "008FF8000000", "0088FF800000",
    "08FF8FF80000", "8F7F1FFF8000", "88871FFFF800", "8FF1FF77F800", "08FFF7777780", "008777777718",
    "000887777118", "000008888118", "000000887780", "000000088800",
};
constexpr Shape kArrow = {
    "800000000000", "880000000000", "8F8000000000", "8FF800000000", "8FFF80000000", "8FFFF8000000",
    "8FFFFF800000", "8FFFFFF80000", "8FFFF0000000", "8F0FF0000000", "8000FF000000", "0000FF000000",
    "00000FF00000", "00000FF00000", "000000FF0000", "000000FF0000",
};

// Any value other than kHandShape gives the arrow.
const Shape& ShapeFor(int shape) {
  return shape == kHandShape ? kHand : kArrow;
}

// Takes 0-9 and capital A-F only, so F gives 15.
int HexDigit(char c) {
  return c <= '9' ? c - '0' : c - 'A' + 10;
}

void PaintShape(int x, int y, int shape) {
  // A mode with more than 16 colours keeps the pointer's colours at the top of its palette.
  const int offset = gfx::GetMaxColor() > 15 ? 228 : 0;
  const Shape& rows = ShapeFor(shape);
  for (int i = 0; i < kPointerHeight; ++i) {
    for (int j = 0; j < kPointerWidth; ++j) {
      const int colour = HexDigit(rows[i][j]);
      if (colour != 0) gfx::PutPixel(x + j, y + i, colour + offset);
    }
  }
}

// The corners are inclusive, hence the - 1. The block must be taken while no pointer is painted
// there, or a later erase would put that pointer back.
void SaveUnderPointer(int x, int y) {
  gfx::GetImage(x, y, x + kPointerWidth - 1, y + kPointerHeight - 1, gs.pointerSave);
}

}  // namespace

void ReadMouse() {
  int buttons = 0, x = 0, y = 0;
  mouse::Read(&buttons, &x, &y);
  gs.mouseButtons = static_cast<std::int16_t>(buttons);
  gs.mouseX = static_cast<std::int16_t>(x);
  gs.mouseY = static_cast<std::int16_t>(y);
}

// Only the position is compared, so a new shape alone does not repaint a resting pointer.
void MovePointerToMouse(int shape) {
  if (gs.mouseX == gs.pointerX && gs.mouseY == gs.pointerY) return;
  if (gs.pointerDrawn) {
    MovePointer(gs.mouseX, gs.mouseY, gs.pointerX, gs.pointerY, shape);
  } else {
    DrawPointer(gs.mouseX, gs.mouseY, shape);
  }
  // Recorded after the move, which still needs the old position to restore the background.
  // HidePointer later erases at this position, so it must be where the pointer was painted.
  gs.pointerX = gs.mouseX;
  gs.pointerY = gs.mouseY;
}

void FollowMouseWithPanelShape() {
  ReadMouse();
  gs.cursorShape = static_cast<std::int16_t>(gs.mouseX < 115 ? kHandShape : kArrowShape);
  MovePointerToMouse(gs.cursorShape);
}

// Polls without a pause and keeps the last position read in gs.mouseX and gs.mouseY.
void AwaitButtonsUp() {
  if (!gs.mouseInUse) return;
  do {
    ReadMouse();
  } while (gs.mouseButtons != 0);
  gs.previousButtons = 0;
}

void DrawPointer(int x, int y, int shape) {
  SaveUnderPointer(x, y);
  PaintShape(x, y, shape);
  gs.pointerDrawn = true;
}

// The position must be the one the block was saved at. The block itself is kept; pointerDrawn
// tells whether the pointer is on the screen.
void ErasePointer(int x, int y) {
  if (!gs.pointerSave.empty()) gfx::PutImage(x, y, gs.pointerSave, gfx::kCopyPut);
  gs.pointerDrawn = false;
}

// The old background goes back before the new one is saved, because the two blocks overlap on a
// short move: 5 pixels to the right they share 7 columns. pointerDrawn, pointerX and pointerY are
// left to the caller.
void MovePointer(int newX, int newY, int oldX, int oldY, int shape) {
  if (!gs.pointerSave.empty()) gfx::PutImage(oldX, oldY, gs.pointerSave, gfx::kCopyPut);
  SaveUnderPointer(newX, newY);
  PaintShape(newX, newY, shape);
}

// Hiding twice is harmless, but hides are not counted: after nested hides the first ShowPointer
// draws the pointer again.
void HidePointer() {
  if (gs.pointerDrawn) ErasePointer(gs.pointerX, gs.pointerY);
}

void ShowPointer() {
  ShowPointerShape(gs.cursorShape);
}

// Draws at the recorded position, not at the mouse position last read, so the two can differ until
// MovePointerToMouse runs.
void ShowPointerShape(int shape) {
  if (gs.mouseInUse && !gs.pointerDrawn) DrawPointer(gs.pointerX, gs.pointerY, shape);
}

// Where rectangles overlap or share an edge, the earlier entry wins. The result is one more than
// the table index, which leaves 0 free for a miss or an empty table.
int HitTest(int x, int y, int count, const Hotspot* table) {
  for (int i = 0; i < count; ++i) {
    const Hotspot& h = table[i];
    if (x >= h.x1 && x <= h.x2 && y >= h.y1 && y <= h.y2) return i + 1;
  }
  return 0;
}
