// The lake's generated parts, on every lake the game ships with.
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "bench/bench_setup.h"
#include "lake/depths.h"
#include "lake/fish.h"
#include "shell/game_state.h"

namespace bench {

void RegisterLakeBenchmarks() {
  for (const std::string& lake : SuppliedLakes()) {
    // The lambda holds its own copy of the name, because it runs long after this loop has ended.
    benchmark::RegisterBenchmark(("GenerateDepths/" + lake).c_str(),
                                 [lake](benchmark::State& state) {
                                   UseLake(lake);
                                   for (auto _ : state) {
                                     // Reseeding on each pass makes every iteration start from the
                                     // same random state; the call is part of the measured time.
                                     SetRandomSeed(1);
                                     GenerateDepths();
                                     benchmark::ClobberMemory();
                                   }
                                 });
    benchmark::RegisterBenchmark(("StockLake/" + lake).c_str(), [lake](benchmark::State& state) {
      UseLake(lake);
      for (auto _ : state) {
        // Stocks again over the depths UseLake generated, with no reseeding here between passes.
        StockLake();
        benchmark::ClobberMemory();
      }
    });
  }
}

}  // namespace bench
