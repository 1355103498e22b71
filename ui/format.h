// Numbers as the game shows and prints them: halves round away from zero (3.25 shows as
// 3.3, a 0.5 lb fish rounds to 1 lb), never to even.
#pragma once

#include <string>

double RoundHalfAway(double value, int decimals);
long RoundToWhole(double value);
// value with a fixed number of decimals; padded on the left with blanks to at least `width`.
std::string FormatFixed(double value, int decimals, int width = 0);
std::string IntText(long value, int width = 0);
