// The game's one random generator: a 32-bit linear congruential generator,
//   seed = seed * 134775813 + 1 (mod 2^32),
// the generator of the Pascal run-time library of the game's era. Random(n) takes the top
// of the product seed * n, so every n gets the whole period and no modulo bias worth the
// name. It is seeded from the platform's clock value, which the headless harness derives
// from --seed, so a scripted run repeats exactly.
#include "base/random.h"

#include "platform/clock.h"

namespace {

std::uint32_t seed = 0;

}  // namespace

void SetRandomSeed(std::uint32_t value) {
  seed = value;
}

void Randomize() {
  SetRandomSeed(clk::SeedValue());
}

int Random(int n) {
  if (n <= 0) return 0;
  seed = seed * 134775813u + 1u;
  return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n)) >> 32);
}
