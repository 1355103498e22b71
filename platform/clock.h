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
  int hour = 0;  // the time of day, 0:00:00 to 23:59:59
  int minute = 0;
  int second = 0;
};
// The local date and time (headless: the session's date, from 9:00 in the morning on by
// the virtual clock, so runs repeat exactly).
Date Today();

// A value to seed the game's random generator, taken from the clock (headless: from --seed
// and the virtual time, so runs repeat exactly).
std::uint32_t SeedValue();

}  // namespace clk
