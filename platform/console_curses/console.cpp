// The manual viewer's console in a real terminal, through ncurses. The screen is kept in a
// TextScreen and painted into an 80 x 25 area at the terminal's top left.
#include "platform/console.h"

#include <ncurses.h>
#include <unistd.h>

#include <cstdio>
#include <deque>

#include "platform/console_curses/key_translation.h"
#include "platform/console_curses/terminal_restore.h"
#include "platform/text_screen/text_screen.h"

namespace {

// The output functions change just this copy; the terminal shows the changes at the next Paint.
console::TextScreen gScreen;
// Null while no terminal is held; Init, Shutdown, Refresh and the key functions test it.
SCREEN* gTerminal = nullptr;
std::deque<char> gPendingCodes;  // an extended key's two codes are pending together

// PC colour numbers 0..7 as curses colours.
constexpr short kCursesColours[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Pair 0 is reserved by curses, so the 64 pairs are numbered from 1: light gray (7) on black (0)
// is pair 8. start_color must run before init_pair.
void InitColourPairs() {
  if (!has_colors()) return;
  start_color();
  for (short background = 0; background < 8; ++background) {
    for (short foreground = 0; foreground < 8; ++foreground) {
      init_pair(static_cast<short>(1 + background * 8 + foreground), kCursesColours[foreground],
                kCursesColours[background]);
    }
  }
}

// Bits 0..2 are the foreground, bit 3 is bright and bits 4..6 the background. 0x0B thus becomes
// bold with pair 4, cyan on black. Without colours, a background other than black is shown as
// reverse video.
attr_t CursesAttribute(std::uint8_t attribute) {
  const int foreground = attribute & 0x07, background = (attribute >> 4) & 0x07;
  const attr_t bright = (attribute & 0x08) ? A_BOLD : A_NORMAL;
  if (!has_colors()) return bright | (background != 0 ? A_REVERSE : A_NORMAL);
  return bright | COLOR_PAIR(1 + background * 8 + foreground);
}

// Goes through the whole screen each time, but curses sends the terminal just what differs from
// the last refresh. TextScreen counts from 1 and curses from 0, hence the subtractions.
void Paint() {
  for (int row = 1; row <= console::TextScreen::kHeight; ++row) {
    for (int column = 1; column <= console::TextScreen::kWidth; ++column) {
      const console::Cell& cell = gScreen.At(column, row);
      mvaddch(
          row - 1, column - 1,
          static_cast<chtype>(console::Shown(cell.character)) | CursesAttribute(cell.attribute));
    }
  }
  // Must follow the loop, since mvaddch moves the cursor along.
  move(gScreen.CursorRow() - 1, gScreen.CursorColumn() - 1);
  refresh();
}

// Reads one terminal key into the pending codes; false when none came in time.
bool FetchKey(int timeoutMs) {
  // Zero polls without waiting, and a negative value blocks until a key comes.
  timeout(timeoutMs);
  const int key = getch();
  if (key == ERR) return false;
  bool altPrefix = false;
  int next = key;
  // Code 27 is either the Escape key or the prefix a terminal sends for Alt. If another key is
  // already waiting, the two are taken as one Alt combination; otherwise it is Escape alone.
  if (key == 27) {
    timeout(0);
    next = getch();
    altPrefix = next != ERR;
    if (!altPrefix) next = 27;
  }
  for (char code : console_curses::TranslateKey(next, altPrefix)) gPendingCodes.push_back(code);
  return true;
}

}  // namespace

namespace console {

bool Init() {
  if (gTerminal != nullptr) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  // A fatal signal gives the terminal back as it was found (program::CatchFatalSignals).
  console_curses::KeepTerminalModes();
  // Unlike initscr, which ends the program on failure, newterm returns null, so Init can report
  // false.
  gTerminal = newterm(nullptr, stdout, stdin);
  if (gTerminal == nullptr) {
    console_curses::TerminalGivenBack();
    return false;
  }
  console_curses::KeepLeavingStrings();
  // LINES and COLS are known once newterm has run. gTerminal is set by now, so Shutdown does the
  // full clean-up.
  if (LINES < TextScreen::kHeight || COLS < TextScreen::kWidth) {
    Shutdown();
    return false;
  }
  // Ctrl-C and the like arrive as keys instead of raising signals.
  raw();
  noecho();
  // ENTER arrives as carriage return (13), not translated to a newline.
  nonl();
  keypad(stdscr, TRUE);
  // Shortens the wait, in milliseconds, that tells a lone Escape from the start of a function
  // key's sequence.
  set_escdelay(25);
  InitColourPairs();
  Paint();
  return true;
}

// Resetting the pointer at the end makes a second call harmless and lets Init take the terminal
// again. The screen may be deleted only after endwin has used it.
void Shutdown() {
  if (gTerminal == nullptr) return;
  console_curses::TerminalGivenBack();
  endwin();
  delscreen(gTerminal);
  gTerminal = nullptr;
}

void SetWindow(int left, int top, int right, int bottom) {
  gScreen.SetWindow(left, top, right, bottom);
}
void SetAttribute(int attribute) {
  gScreen.SetAttribute(attribute);
}
void ClearScreen() {
  gScreen.ClearScreen();
}
void ClearToEol() {
  gScreen.ClearToEol();
}
void GotoXY(int column, int row) {
  gScreen.GotoXY(column, row);
}
int WhereX() {
  return gScreen.WhereX();
}
int WhereY() {
  return gScreen.WhereY();
}
void Write(std::string_view text) {
  gScreen.Write(text);
}
void WriteLine(std::string_view text) {
  gScreen.Write(text);
  gScreen.LineEnd();
}
void Refresh() {
  if (gTerminal != nullptr) Paint();
}

bool KeyPressed() {
  if (gTerminal == nullptr) return false;
  // Painted first, so text written before the test is visible while the caller polls.
  Paint();
  // A key that translates to no codes is dropped and the next one is tried. A pending second code
  // of an extended key counts as a key pressed.
  while (gPendingCodes.empty()) {
    if (!FetchKey(0)) return false;
  }
  return true;
}

char ReadKey() {
  // Without a terminal the answer is Escape at once, as no key could ever end the wait.
  if (gTerminal == nullptr) return 27;
  Paint();
  while (gPendingCodes.empty()) FetchKey(-1);  // blocks until a key comes
  // Hands out one code per call, so an extended key takes two calls: 0 first, then the scan code.
  const char code = gPendingCodes.front();
  gPendingCodes.pop_front();
  return code;
}

// Keys come through ReadKey, which paints before it waits, so the echo written to gScreen becomes
// visible as the user types.
std::string ReadLine(int maxLength) {
  return ReadLineOn(
      gScreen, [] { return ReadKey(); }, maxLength);
}

}  // namespace console
