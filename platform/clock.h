// Time: delays, a monotonic clock, the date and a seed value. The game reads no other clock.
#pragma once

#include <cstdint>

namespace clk {

// Waits this many milliseconds. Due timer ticks run during the wait; the screen is
// presented. A delay keeps its length: 200 delays of 200 ms last 40 s.
void Delay(unsigned ms);

std::uint64_t MonotonicMs();  // milliseconds since the program started

struct Date {
  int year = 1992;
  int month = 3;
  int day = 7;
};
Date Today();  // the local date

// A value to seed the game's random generator, taken from the clock (headless: from --seed
// and the virtual time, so runs repeat exactly).
std::uint32_t SeedValue();

}  // namespace clk
