// What each map character means to the game.
#pragma once

#include <string_view>

// 'R'..'X': water the boat may start on.
bool IsStartWater(char c);
// Depth seed of a map character (255 for 'R', whose depth is generated; 0 for land).
int DepthSeed(char c);
constexpr int kPendingDepth = 255;
// What the surroundings report says about a map character; empty when it has nothing to say.
std::string_view MapCharDescription(char c);
// The character every cell reads as when the lake file gives none for it (a short row, a
// character outside 32..127): plain shoreline land.
constexpr char kShoreChar = '!';
// True for the character codes a lake file may use (32..127).
bool IsMapCharCode(char c);
