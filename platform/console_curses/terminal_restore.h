// What a fatal signal must put back of the terminal the console has taken over, kept so
// that the signal handler can do it with async-signal-safe calls alone.
#pragma once

namespace console_curses {

// Keeps the terminal's modes as they are now; call before curses changes them.
void KeepTerminalModes();
// Keeps the terminal's strings that leave curses' full screen; call once curses is set up.
void KeepLeavingStrings();
// The console has given the terminal back itself: a signal has nothing to put back.
void TerminalGivenBack();

// Inside a signal handler: the kept modes back, and the strings written, while the console
// holds the terminal.
void RestoreTerminalInHandler();

}  // namespace console_curses
