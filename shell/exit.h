// The exit handling that start-up installs.
#pragma once

// Exit code of a run ended by an uncaught error inside the game.
constexpr int kInternalErrorExitCode = 3;

// Remembers the timer-tick handler found at start-up, for ExitHandler to put back.
void SaveTickHandlerFound();
// ExitHandler on every end: the platform's exit and an uncaught exception; a fatal signal
// is left to the platform.
void InstallExitHandler();
// Runs on every end of the program: takes the tick handler out and closes the graphics so
// the text screen is usable again. Safe to run more than once.
void ExitHandler();
