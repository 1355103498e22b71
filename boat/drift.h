// Getting stuck, the rescue, and drift in the wind.
#pragma once

#include <string_view>

bool StuckTest(char key);  // the move key as typed, '+' or '-'
void RefuseStuckMove();
void RescueBoat();
void CheckDrift();
void XorLine(int x1, int y1, int x2, int y2, int colour);
void XorPixel(int x, int y, int colour);
// The one-second flash box: a red box with a white frame and the text in white.
void FlashMessage(std::string_view text);
