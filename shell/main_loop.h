// The main loop, the day start and the new day.
#pragma once

void DayStart();
void ResumeRestored();
[[noreturn]] void MainLoop();
// The new day after "Would you like to fish again? " or a lake change: map window at
// (0, 0), then the day start.
void StartNewDay();
// Called between commands, at the top of the main loop and of cast mode's loop. The game
// sets no observer; test builds watch the state there.
void SetCommandObserver(void (*observer)());
void CommandDone();
