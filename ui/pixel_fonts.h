// The program's own pixel fonts: a 5 x 5 font for small print and a 10 x 14 segment-style
// digit font for the status bar.
#pragma once

#include <string_view>

void SmallText(int x, int y, int colour, std::string_view text);  // 5 x 5 font, baseline y
void DigitText(int x, int y, int colour, std::string_view text);  // 10 x 14 digits, baseline y
