// Saving the game to "FINWTR.SAV" and restoring it.
#pragma once

constexpr const char* kSaveFileName = "FINWTR.SAV";

void SaveGame();
// Reads the save file over the GameState. False (state untouched) when the file cannot be
// read or holds a state the game cannot be in.
bool RestoreGame();
