/*
 * Gathers the console steps the viewer shares: whole-key reading, the bottom line, plain text
 * screens and the exit on failure.
 */
#include "fwdoc/screen.h"

#include "platform/console.h"
#include "platform/program.h"

namespace fwdoc {

Key ReadWholeKey() {
  const char code = console::ReadKey();
  // Code 0 announces an extended key; the second read takes its scan code.
  if (code == 0) return {console::ReadKey(), true};
  return {code, false};
}

bool IsEscape(Key key) {
  return !key.extended && key.code == kEscape;
}

void ShowBottomLine(std::string_view text, int column) {
  // Row 25 is outside the working window, so the full screen is opened first.
  console::SetWindow(1, 1, console::kColumns, console::kRows);
  console::SetAttribute(console::kBlackOnLightGray);
  console::GotoXY(1, console::kRows);
  console::ClearToEol();
  console::GotoXY(column, console::kRows);
  console::Write(text);
  console::SetWindow(1, 1, console::kColumns, console::kRows - 1);
  console::SetAttribute(console::kLightGrayOnBlack);
}

void ShowLines(std::initializer_list<std::string_view> lines) {
  console::ClearScreen();
  for (std::string_view line : lines) console::WriteLine(line);
}

void Fail(std::string_view message, int exitCode) {
  // The console is shut down first, so the message goes to the restored terminal.
  console::Shutdown();
  program::WriteTextLine(message);
  program::Exit(exitCode);
}

}  // namespace fwdoc
