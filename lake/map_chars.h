// What each map character means to the game.
#pragma once

// 'R'..'X': water the boat may start on.
bool IsStartWater(char c);
// Depth seed of a map character (255 for 'R', whose depth is generated; 0 for land).
int DepthSeed(char c);
