// The program's life: the backend's start-up from the command line, the text screen that
// lies under the graphics, and the end of the program.
#pragma once

#include <string_view>

namespace program {

// Sets up the backend from the command line (the headless harness takes its options here;
// the SDL and terminal programs take none). Returns -1 to go on, or the exit code to end
// with at once (a bad option, a script error).
int Init(int argc, char** argv);

// Writes a line on the text screen (standard output), as the game does before graphics
// start and after they close.
void WriteTextLine(std::string_view line);

// Ends the program with this exit code: the handlers registered with AtExit run first
// (last registered first), then the backend closes its devices.
[[noreturn]] void Exit(int code);
void AtExit(void (*handler)());

// From this call on, a fatal signal (a fault, or an interrupt, termination or hang-up sent
// from outside) ends the program without the handlers registered with AtExit, which are
// not safe inside a signal handler: the backend puts back only what would be left broken
// (a terminal's modes), writes a short line on standard error and lets the signal end the
// program as it would have without it.
void CatchFatalSignals();

}  // namespace program
