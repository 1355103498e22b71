// The calls a lower folder makes to a higher one, handed down by the shell, which stands
// above them all: a folder includes only the folders below it, so what it needs from above
// comes to it as a function it is given. Set before main, so that every program and test
// that links the game has them as the game has.
#include "boat/motors.h"
#include "fishing/aerator.h"

namespace {

// A dead battery runs the live well's aerator switch.
[[maybe_unused]] const bool kAeratorSwitchSet = (SetAeratorSwitch(ToggleAerator), true);

}  // namespace
