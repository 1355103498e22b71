// Start-up of the game program.
#pragma once

// The program's entry after the backend is set up: graphics check and initialisation,
// handlers, initial values, title screen, tiles, lake selection, then the main loop.
// Never returns.
[[noreturn]] void StartUp();

// What follows the lake selection: the mouse, the command panel, the depths, the flag and
// the map window, then the day start (or the resumption of a restored game) and the main
// loop. Never returns.
[[noreturn]] void EnterPlay();

// The title screen: the raised "Finwater", the subtitle, the version and the two pictures.
void ShowTitle();
