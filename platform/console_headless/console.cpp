// The manual viewer's console driven by the harness: the screen is kept in memory and the
// keys come from the script.
#include "platform/console.h"

#include <cstdio>
#include <fstream>

#include "platform/console_headless/screen.h"
#include "platform/harness/harness.h"

namespace console_headless {

// The screen is built on first use and lives until the program ends, so the console calls and the
// shots all work on the same cells.
console::TextScreen& Screen() {
  static console::TextScreen screen;
  return screen;
}

bool WriteShot(const std::string& textPath, const std::string& attributePath) {
  std::ofstream text(textPath, std::ios::binary);
  std::ofstream attributes(attributePath, std::ios::binary);
  for (int row = 1; row <= console::TextScreen::kHeight; ++row) {
    std::string shown = Screen().RowText(row);
    // In a blank row find_last_not_of returns npos, and adding 1 wraps it to 0, so the whole row
    // is erased.
    shown.erase(shown.find_last_not_of(' ') + 1);
    text << shown << '\n';
    for (int column = 1; column <= console::TextScreen::kWidth; ++column) {
      // Two hex digits and the terminating zero; an attribute is one byte, so it never needs more.
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", Screen().At(column, row).attribute);
      attributes << hex;
    }
    attributes << '\n';
  }
  // Closing flushes what is still buffered, so the test below also sees a write that fails only at
  // the end.
  text.close();
  attributes.close();
  if (text && attributes) return true;
  std::fprintf(stderr, "fwdoc-headless: cannot write shot %s\n", textPath.c_str());
  return false;
}

}  // namespace console_headless

namespace console {

using console_headless::Screen;

bool Init() {
  return true;
}
void Shutdown() {}

void SetWindow(int left, int top, int right, int bottom) {
  Screen().SetWindow(left, top, right, bottom);
}
void SetAttribute(int attribute) {
  Screen().SetAttribute(attribute);
}
void ClearScreen() {
  Screen().ClearScreen();
}
void ClearToEol() {
  Screen().ClearToEol();
}
void GotoXY(int column, int row) {
  Screen().GotoXY(column, row);
}
int WhereX() {
  return Screen().WhereX();
}
int WhereY() {
  return Screen().WhereY();
}
void Write(std::string_view text) {
  Screen().Write(text);
}
void WriteLine(std::string_view text) {
  Screen().Write(text);
  Screen().LineEnd();
}
// Nothing to do: each write has already changed the cells that a shot reads.
void Refresh() {}

bool KeyPressed() {
  return harness::Current().KeyPressed();
}
char ReadKey() {
  return harness::Current().ReadKey();
}

std::string ReadLine(int maxLength) {
  // Echo goes to the shared screen while the keys come from the harness through ReadKey.
  return ReadLineOn(
      Screen(), [] { return ReadKey(); }, maxLength);
}

}  // namespace console
