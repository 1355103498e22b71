// The program's life: the backend's start-up from the command line, the text screen that
// lies under the graphics, the desktop's request to close, and the end of the program.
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

// Writes a line on standard error: a trouble the player should hear of that is no part of
// the game's screen (a log that cannot be written).
void WriteErrorLine(std::string_view line);

// Ends the program with this exit code: the handlers registered with AtExit run first
// (last registered first), then the backend closes its devices.
[[noreturn]] void Exit(int code);
void AtExit(void (*handler)());

// A close request: the desktop asks the program to end (the window's close button, the
// window manager's close, a browser page being closed). It is no key and never enters the
// keyboard buffer, so no flush throws it away and no typed answer receives it. It stays
// pending until the program takes it; a second request while one is pending is the same
// request. The backend only notes it: what a close means is the program's to decide, at
// its own waits (kbd::WaitForKeyOrClose ends on one). Requests arrive while the program
// waits for input or delays; a backend with nothing to close (a terminal) never raises one.
bool CloseRequested();    // a request is pending; not a wait for input
bool TakeCloseRequest();  // as CloseRequested, and a pending request is taken: the next is new

// From this call on, a fatal signal (a fault, or an interrupt, termination or hang-up sent
// from outside) ends the program without the handlers registered with AtExit, which are
// not safe inside a signal handler: the backend puts back only what would be left broken
// (a terminal's modes), writes a short line on standard error and lets the signal end the
// program as it would have without it. A file-size limit's signal is ignored, so a write
// past the limit fails as on a full disk.
void CatchFatalSignals();

}  // namespace program
