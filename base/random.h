// The game's one random generator: a 32-bit linear congruential generator (multiplier
// 134775813, increment 1); Random(n) takes the top 32 bits of seed x n.
#pragma once

#include <cstdint>

// Seeds the generator from the platform's clock value (the headless harness makes that value
// reproducible). Called at start-up and whenever the lake is stocked.
void Randomize();
void SetRandomSeed(std::uint32_t seed);
// A uniform whole number 0..n-1; Random(0) is 0.
int Random(int n);
