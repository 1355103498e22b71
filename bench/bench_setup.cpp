/*
 * Prepares the process and the global game state that the benchmarks run on. SetUpOnce does the
 * process-wide part a single time; UseLake calls it, then rebuilds gs and loads, fills and stocks
 * one lake. The result lives in globals, so a later UseLake replaces the lake of the one before.
 */
#include "bench/bench_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/random.h"
#include "lake/boat_start.h"
#include "lake/depths.h"
#include "lake/fish.h"
#include "lake/lake_file.h"
#include "lake/map_window.h"
#include "platform/core/backend.h"
#include "platform/graphics.h"
#include "platform/harness/harness.h"
#include "shell/game_state.h"

namespace bench {

const std::vector<std::string>& SuppliedLakes() {
  static const std::vector<std::string> lakes = [] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FW_BENCH_PLAY_DIR))
      if (entry.path().extension() == ".map") names.push_back(entry.path().filename());
    // Directory iteration has no specified order; sorting keeps the list the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
  }();
  return lakes;
}

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  std::filesystem::current_path(FW_BENCH_PLAY_DIR);
  harness::Actions actions;
  actions.shot = [](const std::string&) { return true; };
  actions.endRun = [](int code) {
    // Nothing here waits for input; a benchmark that does is broken.
    std::fprintf(stderr, "a benchmark waited for input (harness code %d)\n", code);
    std::exit(1);
  };
  actions.warn = [](const std::string&) {};
  backend::ResetTicks(0);
  harness::Install(new harness::Harness({}, actions));
  backend::SetDisplayHooks({});
  gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
  gs = GameState{};
  gs.screenMaxX = gfx::kWidth - 1;
  gs.screenMaxY = gfx::kHeight - 1;
  LoadTiles();
}

void UseLake(const std::string& fileName) {
  SetUpOnce();
  // The reset also wipes the screen limits, so they are set again before anything is loaded.
  gs = GameState{};
  gs.screenMaxX = gfx::kWidth - 1;
  gs.screenMaxY = gfx::kHeight - 1;
  LoadTiles();
  LoadLake(fileName, true);
  // Seeded after the load, so GenerateDepths starts from the same generator state for every lake.
  SetRandomSeed(1);
  GenerateDepths();
  StockLake();
  PlaceBoatAtStart();
}

}  // namespace bench
