// The save image of the game state, both ways.
#include <benchmark/benchmark.h>

#include "bench/bench_setup.h"
#include "shell/game_state.h"
#include "shell/game_state_image.h"

namespace {

void SaveGameImage(benchmark::State& state) {
  bench::UseLake("farmpond.map");
  for (auto _ : state) benchmark::DoNotOptimize(SaveImage(gs));
  // Total bytes are passes times image size, from which the library reports a throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSaveImageSize));
}
BENCHMARK(SaveGameImage);

void LoadGameImage(benchmark::State& state) {
  bench::UseLake("farmpond.map");
  // The image is built once, ahead of the loop, so only loading is timed.
  const std::vector<std::uint8_t> image = SaveImage(gs);
  // Loading goes into a copy, which leaves gs as UseLake set it.
  GameState loaded = gs;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadImage(image, &loaded));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSaveImageSize));
}
BENCHMARK(LoadGameImage);

}  // namespace
