// The calls a lower folder makes to a higher one, handed down by the shell, which stands
// above them all: a folder includes only the folders below it, so what it needs from above
// comes to it as a function it is given. Set before main, so that every program and test
// that links the game has them as the game has.
#include "boat/angler_log.h"
#include "boat/day_clock.h"
#include "boat/motors.h"
#include "fishing/aerator.h"
#include "ui/quit.h"

namespace {

// A dead battery runs the live well's aerator switch.
[[maybe_unused]] const bool kAeratorSwitchSet = (SetAeratorSwitch(ToggleAerator), true);

// The angler's log hears of a day that runs out, the day after it, and a confirmed quit (a
// day weighed in is logged already, and the log writes a day's end only once).
[[maybe_unused]] const bool kDayLogCallsSet =
    (SetDayRunOutCalls([] { LogDayEnded(DayEnd::kTimedOut, 0.0); }, LogDayBegun),
     SetQuitConfirmedCall([] { LogDayEnded(DayEnd::kQuit, 0.0); }), true);

}  // namespace
