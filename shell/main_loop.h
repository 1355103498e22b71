// The main loop, the day start and the tables that turn keys and clicks into commands.
#pragma once

void DayStart();
void ResumeRestored();
[[noreturn]] void MainLoop();
void DispatchKey(char key);          // a plain key, already upper-cased
void DispatchExtendedKey(int scan);  // the scan code of an extended key
void DispatchClick(int hotspot);     // 1..27
void Beep();                         // 440 Hz for 250 ms
// The new day after "Would you like to fish again? " or a lake change: map window at
// (0, 0), then the day start.
void StartNewDay();
// Called between commands, at the top of the main loop and of cast mode's loop. The game
// sets no observer; test builds watch the state there.
void SetCommandObserver(void (*observer)());
void CommandDone();
