// The selection loop shared by the rod box and the three tackle-box lists: Up and Down move
// a highlight that wraps round, ENTER and ESC leave, the left button picks the row under the
// pointer and the right button leaves like ENTER.
#pragma once

#include <cstdint>

struct ListRows {
  std::int16_t* cursor;  // the highlighted row, 1..keyRows; the loop moves it directly
  int keyRows;           // rows the keys move over
  int hitRows;           // rows the left button can pick, from row 1
  int hitX1, hitX2;      // hit rectangle of row 1 ...
  int hitY1, hitY2;
  int rowStep;       // ... moved down this many pixels per row
  int pointerShape;  // shape the pointer takes while it moves over the list
  void (*drawRow)(int row, bool highlighted);
};

// Draws the highlighted row, shows the pointer and runs until ESC, ENTER or the right
// button. gs.lastKey holds the last key read, or 0 when the loop was left with the mouse.
void RunListLoop(const ListRows& list);

// Bar and text colours of a plain and of a highlighted row.
int RowFill(bool highlighted);
int RowInk(bool highlighted);
