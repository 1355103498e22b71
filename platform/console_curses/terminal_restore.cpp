#include "platform/console_curses/terminal_restore.h"

#include <ncurses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace console_curses {
namespace {

struct termios gModes = {};
std::atomic<bool> gHeld{false};
// Leaving the full screen as endwin does: attributes off, the cursor shown, the keypad
// back to its own codes, the screen the shell had.
char gLeaving[256] = {};
std::size_t gLeavingLength = 0;

void Append(const char* capability) {
  const char* text = tigetstr(capability);
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
  const std::size_t length = std::strlen(text);
  if (gLeavingLength + length > sizeof gLeaving) return;
  std::memcpy(gLeaving + gLeavingLength, text, length);
  gLeavingLength += length;
}

}  // namespace

void KeepTerminalModes() {
  gHeld = ::tcgetattr(STDOUT_FILENO, &gModes) == 0;
}

void KeepLeavingStrings() {
  gLeavingLength = 0;
  for (const char* capability : {"sgr0", "cnorm", "rmkx", "rmcup"}) Append(capability);
}

void TerminalGivenBack() {
  gHeld = false;
}

void RestoreTerminalInHandler() {
  if (!gHeld) return;
  ::tcsetattr(STDOUT_FILENO, TCSANOW, &gModes);
  if (::write(STDOUT_FILENO, gLeaving, gLeavingLength) < 0) {
    // the terminal has gone: there is nothing left to put back
  }
}

}  // namespace console_curses
