// The selection loop of the rod box and the tackle-box lists.
#include "tackle/list_loop.h"

#include "platform/keyboard.h"
#include "shell/game_state.h"
#include "ui/pointer.h"

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

enum class Outcome { kStay, kLeave };

void Redraw(const ListRows& list, bool highlighted) {
  HidePointer();
  list.drawRow(*list.cursor, highlighted);
  ShowPointerShape(list.pointerShape);
}

int RowUnderPointer(const ListRows& list) {
  for (int row = 1; row <= list.hitRows; ++row) {
    const int shift = list.rowStep * (row - 1);
    if (gs.pointerX >= list.hitX1 && gs.pointerX <= list.hitX2 &&
        gs.pointerY >= list.hitY1 + shift && gs.pointerY <= list.hitY2 + shift) {
      return row;
    }
  }
  return 0;
}

Outcome HandleMouse(const ListRows& list) {
  ReadMouse();
  MovePointerToMouse(list.pointerShape);
  if (gs.mouseButtons == gs.previousButtons) return Outcome::kStay;
  gs.previousButtons = gs.mouseButtons;
  if (gs.mouseButtons == kRightButton) {
    // A key read long before (an ESC beeped away in the main loop) must not decide how a
    // window left with the mouse was closed.
    gs.lastKey = 0;
    return Outcome::kLeave;
  }
  if (gs.mouseButtons == kLeftButton) {
    Redraw(list, false);
    // A click beside every row leaves the highlight where it was.
    if (const int row = RowUnderPointer(list); row != 0)
      *list.cursor = static_cast<std::int16_t>(row);
    Redraw(list, true);
  }
  return Outcome::kStay;
}

void MoveHighlight(const ListRows& list, int scan) {
  std::int16_t& row = *list.cursor;
  if (scan == kbd::kUp) row = static_cast<std::int16_t>(row <= 1 ? list.keyRows : row - 1);
  if (scan == kbd::kDown) row = static_cast<std::int16_t>(row >= list.keyRows ? 1 : row + 1);
}

Outcome HandleKey(const ListRows& list) {
  gs.lastKey = kbd::ReadKey();
  if (gs.lastKey == kbd::kEsc || gs.lastKey == kbd::kEnter) return Outcome::kLeave;
  if (gs.lastKey == 0) {
    const int scan = static_cast<unsigned char>(kbd::ReadKey());
    gs.lastKey = static_cast<char>(scan);
    Redraw(list, false);
    MoveHighlight(list, scan);
    Redraw(list, true);
  }
  return Outcome::kStay;
}

}  // namespace

int RowFill(bool highlighted) {
  return highlighted ? gs.colourTackleMark : gs.colourTackleFill;
}

int RowInk(bool highlighted) {
  return highlighted ? gs.colourTackleText : gs.colourTackleFrame;
}

void RunListLoop(const ListRows& list) {
  Redraw(list, true);
  for (;;) {
    if (gs.mouseInUse && HandleMouse(list) == Outcome::kLeave) return;
    if (kbd::KeyPressed() && HandleKey(list) == Outcome::kLeave) return;
  }
}
