// The viewer's screen conventions: rows 1 to 24 for the work, row 25 for the bottom line.
#pragma once

#include <string_view>

namespace fwdoc {

constexpr char kEscape = 27;

struct Key {
  char code = 0;
  bool extended = false;  // code is then the scan code
};

// An extended key is read as a whole, so that its scan code never reaches the next prompt as
// a character of its own (PgDn's scan code is the code of 'Q').
Key ReadWholeKey();
bool IsEscape(Key key);

// Fills row 25 in reverse video, writes text at the column, and returns to rows 1 to 24 in
// light grey on black.
void ShowBottomLine(std::string_view text, int column);

// Clears rows 1 to 24 and writes the lines one per row.
void ShowLines(std::initializer_list<std::string_view> lines);

// Ends the program after an I/O error: the terminal is given back, the message written and
// the program ends with the code.
[[noreturn]] void Fail(std::string_view message, int exitCode);

// Exit codes of the run time's I/O errors.
constexpr int kDiskWriteError = 101;
constexpr int kDeviceWriteFault = 160;

}  // namespace fwdoc
