// The entry points of both command loops: a plain key, an extended key or a click on the
// command panel runs the command bound to it in the loop (shell/commands.h), as that loop
// runs it.
#pragma once

#include "fishing/cast_mode.h"
#include "shell/commands.h"

// A plain key, already upper-cased. The main loop beeps at a key without a command there;
// cast mode never beeps.
void DispatchKey(Loop loop, char key);
// The scan code of an extended key; one without a command is ignored.
void DispatchExtendedKey(Loop loop, int scan);
// Hotspot 1..27 of the command panel.
void DispatchClick(Loop loop, int hotspot);
// The three above for cast mode, as RunCastMode takes them.
extern const CastModeDispatch kCastModeDispatch;
