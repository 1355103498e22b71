// fwdoc's program life in a terminal: no options, and the terminal given back at every end.
#include "platform/program.h"

#include "platform/console.h"
#include "platform/console_curses/terminal_restore.h"
#include "platform/core/fatal_signals.h"
#include "platform/core/program_common.h"

namespace program {

int Init(int, char**) {
  return -1;
}

void WriteTextLine(std::string_view line) {
  console::Shutdown();  // a line written under the full-screen console would be lost
  WriteStdoutLineNow(line);
}

void Exit(int code) {
  RunExitHandlers();
  console::Shutdown();
  FlushAndExit(code);
}

// A terminal has no close button: closing it hangs the program up instead.
bool CloseRequested() {
  return false;
}
bool TakeCloseRequest() {
  return false;
}

void CatchFatalSignals() {
  backend::CatchFatalSignals("fwdoc", console_curses::RestoreTerminalInHandler);
}

}  // namespace program
