// Writes the made-up year of play to a file, for the report's tests outside C++.
//   make_year_log OUT [DAYS]
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/fwlog/year_log.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_year_log OUT [DAYS]\n");
    return 2;
  }
  YearTotals totals;
  std::ofstream(argv[1], std::ios::binary)
      << YearOfPlay(argc > 2 ? std::atoi(argv[2]) : 365, 2027, &totals);
  std::printf("%d days, %d fish\n", totals.days, totals.fish);
  return 0;
}
