// The headless harness replaying a scripted tournament day, start to quit, as a whole
// program run in a fresh copy of the play directory. Commands are the script's key events.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/harness/harness.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each comparison adds 0 or 1. A script that does not parse gives -1, which the caller's test for
// <= 0 catches together with a script that has no keys.
long CountKeyEvents(const std::string& script) {
  const harness::ParseResult parsed = harness::ParseScript(script, harness::ScriptForm::kFile);
  if (parsed.error) return -1;
  long keys = 0;
  for (const harness::Event& e : parsed.events) keys += e.type == harness::EventType::kKey;
  return keys;
}

void ReplayTournamentDay(benchmark::State& state) {
  const long commands = CountKeyEvents(ReadText(FW_BENCH_DAY_SCRIPT));
  if (commands <= 0) return state.SkipWithError("the day script cannot be read or parsed");
  const fs::path dir = fs::temp_directory_path() / "finwater-bench-day";
  // The single quotes keep a path with blanks in one piece, and && stops the program from starting
  // if the cd fails.
  const std::string command = "cd '" + dir.string() +
                              "' && '" FW_BENCH_HEADLESS "' --script '" FW_BENCH_DAY_SCRIPT
                              "' >/dev/null 2>&1";
  for (auto _ : state) {
    // The fresh copy keeps files written by one run from reaching the next, and its cost stays
    // outside the measured time.
    state.PauseTiming();
    fs::remove_all(dir);
    fs::copy(FW_BENCH_PLAY_DIR, dir, fs::copy_options::recursive);
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) {
      // SkipWithError does not leave the loop by itself, so the break is needed.
      state.SkipWithError("the day did not end with exit code 0");
      break;
    }
  }
  fs::remove_all(dir);
  state.counters["commands"] = static_cast<double>(commands);
  // 500 commands replayed 4 times in 2 seconds show as 1000 per second.
  state.counters["commands/s"] =
      benchmark::Counter(static_cast<double>(commands) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
// The work happens in a child process, so wall-clock time is measured instead of this process's
// CPU time.
BENCHMARK(ReplayTournamentDay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
