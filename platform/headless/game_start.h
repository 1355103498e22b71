// The start of a game on the headless backend, for finwater-headless and for the programs
// that drive the game in its place (the monkey, the fuzz targets).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/record/recording.h"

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

// Starts the replay of options.replay (--replay FILE) in place of a script: -1 to go on, or
// the exit code to end with at once (65 for a damaged recording, 74 for one that cannot be
// read; 0 once --to-script has written the script on standard output).
int StartReplay(harness::Options options, harness::Actions actions);

// A script is never longer than this: a recorded day makes a few kilobytes, a day of casts
// to its last minute some 100 KB. A recording that says more is damaged.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

// The recording's text (which record::Check found sound, answering `checked`) as a harness
// script (--to-script); nullopt when it would be longer than kMaxScriptBytes.
std::optional<std::string> RecordingToScript(std::string_view text,
                                             const record::Recording& checked);

// The save and rolls of the current directory that a replay of the recording's text would
// write over though they are neither what the recording began with nor shipped data.
std::vector<std::string> OwnFilesAReplayWouldReplace(std::string_view text);

// The name a screenshot the player took gets among the shots: the window's name without
// ".png", or "shot-N" when that would not be a safe file name.
std::string ShotStem(const std::string& name, int number);

}  // namespace headless
