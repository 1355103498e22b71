// The lake checker: reads a lake file with the game's own code, as the game reads it from
// its play directory, and says in plain words what would make it play badly or not at all.
#pragma once

#include <string>

#include "tools/fwlake/findings.h"

namespace fwlake {

// Checks one lake file. Its directory is the current directory while it is read, as the
// play directory is for the game; the current directory is the same again afterwards.
Findings CheckLakeFile(const std::string& path);

}  // namespace fwlake
