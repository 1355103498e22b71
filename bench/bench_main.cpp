// The benchmark program: Google Benchmark's own command line (--benchmark_filter=...).
#include <benchmark/benchmark.h>

#include "bench/bench_setup.h"

int main(int argc, char** argv) {
  bench::RegisterLakeBenchmarks();  // one per supplied lake, so they are known only now
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
