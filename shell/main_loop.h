// The main loop, the day start and the new day.
#pragma once

void DayStart();
void ResumeRestored();
[[noreturn]] void MainLoop();
// The new day after "Would you like to fish again? " or a lake change: map window at
// (0, 0), then the day start.
void StartNewDay();
