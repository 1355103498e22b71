// The 80 x 25 text screen of the manual viewer's consoles, kept in memory: cells of a
// character and an attribute, a window that output and clearing stay inside, and a cursor.
// The terminal console paints it through ncurses; the headless console writes it to shots.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace console {

struct Cell {
  char character = ' ';
  std::uint8_t attribute = 0x07;
};

class TextScreen {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  // A window that does not fit the screen is ignored, as on the PC; a good one homes the
  // cursor to its top left.
  void SetWindow(int left, int top, int right, int bottom);
  void SetAttribute(int attribute) { attribute_ = static_cast<std::uint8_t>(attribute); }
  int Attribute() const { return attribute_; }
  void ClearScreen();
  void ClearToEol();
  // Relative to the window; a position outside it is ignored.
  void GotoXY(int column, int row);
  int WhereX() const;
  int WhereY() const { return row_; }
  // CR, LF, BS and BEL act as on the PC; every other code takes a cell, shown as it is when
  // printable and as a blank otherwise. A character past the right edge goes to the next
  // row, and the window scrolls when the cursor passes its bottom.
  void Write(std::string_view text);
  void LineEnd();

  // Screen coordinates count from 1.
  const Cell& At(int column, int row) const { return cells_[row - 1][column - 1]; }
  // The row as it shows: unprintable codes as blanks.
  std::string RowText(int row) const;
  int CursorColumn() const;  // on the whole screen
  int CursorRow() const { return top_ + row_ - 1; }

 private:
  int WindowWidth() const { return right_ - left_ + 1; }
  int WindowHeight() const { return bottom_ - top_ + 1; }
  void Put(char character);
  void ScrollUp();
  void ClearCells(int row, int fromColumn, int toColumn);  // screen coordinates

  std::array<std::array<Cell, kWidth>, kHeight> cells_{};
  int left_ = 1, top_ = 1, right_ = kWidth, bottom_ = kHeight;
  int column_ = 1, row_ = 1;  // in the window; column_ may stand one past the right edge
  std::uint8_t attribute_ = 0x07;
};

// Shows a printable code as itself and anything else as a blank.
char Shown(char character);

// Reads a line with echo: printable characters up to maxLength, BACKSPACE takes the last one
// back, ENTER ends the line (and moves to the next row). Extended keys are read whole and
// ignored.
std::string ReadLineOn(TextScreen& screen, const std::function<char()>& readKey, int maxLength);

}  // namespace console
