// Saving the game to "FINWTR.SAV" and restoring it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

constexpr const char* kSaveFileName = "FINWTR.SAV";

void SaveGame();
// Reads the save file over the GameState. False (state untouched) when the file cannot be
// read, or when it holds a state the game cannot be in: that refusal is told to the player
// here, and the file is left as it is.
bool RestoreGame();
// Why the restore refuses a state read from a save file (empty when it takes it back): a
// value the game never gives its field, or fields that disagree with each other.
std::string RestoredStateFault(const GameState& s);
// True when no string length byte of a save image claims more than its field holds.
bool SaveImageStringsFit(const std::vector<std::uint8_t>& image);
