// A year of daily play as the game would log it, made up for the tests of fwlog: 365 days on
// the shipped lakes with some 3,000 fish, every line written by the game's own line maker.
#pragma once

#include <cstdint>
#include <string>

struct YearTotals {
  int days = 0;
  int fish = 0;
  int kept = 0;
  double weight = 0;  // of the fish, as written (two decimals)
  double weighedIn = 0;
};

std::string YearOfPlay(int days, std::uint32_t seed, YearTotals* totals);
