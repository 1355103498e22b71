// The start of a game on the headless backend, for finwater-headless and for the programs
// that drive the game in its place (the monkey, the fuzz targets).
#pragma once

#include <functional>
#include <vector>

#include "platform/harness/harness.h"

namespace headless {

// What a program makes of the text screen and of the end, besides what its harness does.
struct ProgramEnd {
  // Lines written on the text screen go to standard output, or nowhere.
  bool writeTextLines = true;
  // The last step of program::Exit, once the exit handlers have run and the logs are closed;
  // the process then ends with the code, unless this throws to go on (the fuzz targets).
  std::function<void(int code)> atExit;
};

// Starts the game's session: the harness for `script` (harness::StartSession), a display
// that always opens and shows nothing (the pages are looked at only in shots), and `end`.
void StartGame(harness::Options options, std::vector<harness::Event> script,
               harness::Actions actions, ProgramEnd end = {});

// The end StartGame was given; the default until it runs.
const ProgramEnd& End();

}  // namespace headless
