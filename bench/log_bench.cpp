// The angler's log as the game writes it: a fish's line, and counting the days of a year's
// log (done once a run and at each lake change).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_setup.h"
#include "boat/angler_log.h"
#include "platform/files.h"
#include "shell/game_state.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory as the current one while a benchmark writes, so no log lands in the
// play directory.
class ScratchDir {
 public:
  ScratchDir() : before_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "fw-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    fs::current_path(dir_);
  }
  ~ScratchDir() {
    fs::current_path(before_);
    fs::remove_all(dir_);
  }

 private:
  fs::path before_, dir_;
};

void LogFishLine(benchmark::State& state) {
  bench::UseLake("farmpond.map");
  gs.playerName = "BENCH";
  const ScratchDir scratch;
  const StrikeCell cell{true, 12, 5, 4, 'R'};
  for (auto _ : state) LogFishLanded(cell, 2.37, FishFate::kKept);
}
BENCHMARK(LogFishLine);

void CountDaysOfAYear(benchmark::State& state) {
  const ScratchDir scratch;
  std::vector<std::string> fish(kLogFieldCount, "fish field"), day(kLogFieldCount, "day field");
  fish[0] = "fish";
  day[0] = "day";
  day[1] = "BENCH";
  day[2] = "farmpond.map";
  std::string text = LogHeader() + "\n";
  for (int d = 0; d < 365; ++d) {
    for (int f = 0; f < 8; ++f) text += CsvLine(fish) + "\n";
    text += CsvLine(day) + "\n";
  }
  files::WriteFileAtomic(kAnglerLogFileName, text);
  const std::string prefix = DayLinePrefix("BENCH", "farmpond.map");
  for (auto _ : state)
    benchmark::DoNotOptimize(files::CountLinesStarting(kAnglerLogFileName, prefix));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(CountDaysOfAYear);

}  // namespace
