#include "platform/text_screen/text_screen.h"

namespace console {

void TextScreen::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kWidth || bottom > kHeight || left > right || top > bottom) {
    return;
  }
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  column_ = 1;
  row_ = 1;
}

void TextScreen::ClearScreen() {
  for (int row = top_; row <= bottom_; ++row) ClearCells(row, left_, right_);
  column_ = 1;
  row_ = 1;
}

void TextScreen::ClearToEol() {
  if (column_ <= WindowWidth()) ClearCells(CursorRow(), left_ + column_ - 1, right_);
}

void TextScreen::GotoXY(int column, int row) {
  if (column < 1 || row < 1 || column > WindowWidth() || row > WindowHeight()) return;
  column_ = column;
  row_ = row;
}

int TextScreen::WhereX() const {
  return column_ > WindowWidth() ? WindowWidth() : column_;
}

int TextScreen::CursorColumn() const {
  return left_ + WhereX() - 1;
}

void TextScreen::Write(std::string_view text) {
  for (char character : text) {
    switch (character) {
      case '\r':
        column_ = 1;
        break;
      case '\n':
        if (++row_ > WindowHeight()) {
          ScrollUp();
          row_ = WindowHeight();
        }
        break;
      case '\b':
        if (column_ > 1) --column_;
        break;
      case '\a':
        break;
      default:
        Put(character);
    }
  }
}

void TextScreen::LineEnd() {
  Write("\r\n");
}

std::string TextScreen::RowText(int row) const {
  std::string text;
  for (const Cell& cell : cells_[row - 1]) text += Shown(cell.character);
  return text;
}

// The cursor waits at the right edge until the next character comes, so a row written to
// its last column and then ended does not leave an empty row behind it.
void TextScreen::Put(char character) {
  if (column_ > WindowWidth()) LineEnd();
  cells_[CursorRow() - 1][left_ + column_ - 2] = {character, attribute_};
  ++column_;
}

void TextScreen::ScrollUp() {
  for (int row = top_; row < bottom_; ++row) {
    for (int column = left_; column <= right_; ++column) {
      cells_[row - 1][column - 1] = cells_[row][column - 1];
    }
  }
  ClearCells(bottom_, left_, right_);
}

void TextScreen::ClearCells(int row, int fromColumn, int toColumn) {
  for (int column = fromColumn; column <= toColumn; ++column) {
    cells_[row - 1][column - 1] = {' ', attribute_};
  }
}

char Shown(char character) {
  const auto code = static_cast<unsigned char>(character);
  return code >= 32 && code < 127 ? character : ' ';
}

std::string ReadLineOn(TextScreen& screen, const std::function<char()>& readKey, int maxLength) {
  constexpr char kEnter = 13, kBackspace = 8;
  std::string line;
  for (;;) {
    const char key = readKey();
    if (key == 0) {
      readKey();  // the scan code of an extended key
    } else if (key == kEnter) {
      screen.LineEnd();
      return line;
    } else if (key == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      screen.Write("\b \b");
    } else if (Shown(key) == key && static_cast<int>(line.size()) < maxLength) {
      line += key;
      screen.Write(std::string_view(&key, 1));
    }
  }
}

}  // namespace console
