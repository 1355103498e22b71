#pragma once

void ShowContourMap();
// The colour of a contour square for a depth; deeper than 14 feet keeps the colour of the
// square drawn before it (`previous`).
int ContourColour(int depth, int previous);
