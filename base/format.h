// Numbers as the game shows and prints them: halves round away from zero (3.25 shows as
// 3.3, a 0.5 lb fish rounds to 1 lb), never to even.
#pragma once

#include <string>

double RoundHalfAway(double value, int decimals);
// Saturates at the ends of a long; not-a-number gives 0.
long RoundToWhole(double value);
// value with a fixed number of decimals (0..9); padded on the left with blanks to at least
// `width`. Any value has a text: the infinities read "INF" and "-INF", not-a-number "NAN".
std::string FormatFixed(double value, int decimals, int width = 0);
std::string IntText(long value, int width = 0);
