// A watch between commands: both command loops call CommandDone at their top. The game
// sets no observer; test builds (the monkey) check the state there.
#pragma once

void SetCommandObserver(void (*observer)());
void CommandDone();
