// Saving the game to "FINWTR.SAV" and restoring it.
#pragma once

#include <cstdint>
#include <vector>

constexpr const char* kSaveFileName = "FINWTR.SAV";

void SaveGame();
// Reads the save file over the GameState. False (state untouched) when the file cannot be
// read, or when it holds a state the game cannot be in: that refusal is told to the player
// here, and the file is left as it is.
bool RestoreGame();
// True when no string length byte of a save image claims more than its field holds.
bool SaveImageStringsFit(const std::vector<std::uint8_t>& image);
